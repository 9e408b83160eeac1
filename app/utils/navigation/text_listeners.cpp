#include "text_listeners.h"

namespace morvik {

TextSubscription::TextSubscription(TextSubscription&& other) noexcept
    : listeners_(other.listeners_), id_(std::exchange(other.id_, 0)) {}

TextSubscription& TextSubscription::operator=(TextSubscription&& other) noexcept {
  if (this != &other) {
    cancel();
    listeners_ = other.listeners_;
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void TextSubscription::cancel() {
  if (listeners_ && id_ != 0) listeners_->remove(id_);
  id_ = 0;
}

int TextListeners::add(Listener listener) {
  const int id = nextId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void TextListeners::tell(int id, const QString& text) const {
  // A copy: the listener may end its own listening.
  const auto found = listeners_.find(id);
  if (found == listeners_.end()) return;
  const Listener listener = found->second;
  listener(text);
}

void TextListeners::tellAll(const QString& text) const {
  // A copy: a listener may end its own or another's listening.
  const std::map<int, Listener> listeners = listeners_;
  for (const auto& [id, listener] : listeners)
    if (listeners_.contains(id)) listener(text);
}

}  // namespace morvik

#include "moc_text_listeners.cpp"
