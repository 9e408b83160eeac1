#pragma once
// Keeps the screen awake while something plays. The desktop this runs on here has no such
// request, so the default only records who holds it; the platform's own goes behind it.

#include <QObject>
#include <QSet>

namespace morvik {

class KeepAwake {
 public:
  virtual ~KeepAwake() = default;
  static KeepAwake& instance();

  void hold(const void* holder);
  void release(const void* holder);
  bool held() const { return !holders_.isEmpty(); }

 protected:
  // Called when the first holder comes and when the last one goes.
  virtual void apply(bool awake);

 private:
  QSet<const void*> holders_;
};

}  // namespace morvik
