#pragma once
// Listeners of a stream of texts (links, quick actions), each ended through its subscription.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <utility>

namespace morvik {

class TextListeners;

// Ends its listening when cancelled or destroyed.
class TextSubscription {
 public:
  TextSubscription() = default;
  TextSubscription(TextListeners* listeners, int id) : listeners_(listeners), id_(id) {}
  TextSubscription(TextSubscription&& other) noexcept;
  TextSubscription& operator=(TextSubscription&& other) noexcept;
  ~TextSubscription() { cancel(); }

  void cancel();
  bool active() const { return listeners_ && id_ != 0; }

 private:
  QPointer<TextListeners> listeners_;
  int id_ = 0;
};

class TextListeners : public QObject {
  Q_OBJECT

 public:
  using Listener = std::function<void(const QString& text)>;

  using QObject::QObject;

  // The caller tells the new listener what it must hear first, then returns the subscription.
  int add(Listener listener);
  void remove(int id) { listeners_.erase(id); }
  bool isEmpty() const { return listeners_.empty(); }
  void tell(int id, const QString& text) const;
  void tellAll(const QString& text) const;

 private:
  std::map<int, Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace morvik
