#pragma once
// Keeps the screen awake while something needs it (a video playing, an exam station waiting for
// its learners): the first holder asks the desktop's screen-saver inhibition, the last one to go
// releases it. Without such a service on the desktop it is logged and nothing else happens.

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
