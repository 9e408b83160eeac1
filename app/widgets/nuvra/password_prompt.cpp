/*
 * Keeps each action under a fresh number, announces the number through requested and runs the
 * action when succeed returns it; finish drops a waiting action, so succeed must come first.
 */
#include "password_prompt.h"

namespace morvik {

PasswordPrompt& PasswordPrompt::instance() {
  static PasswordPrompt* const prompt = new PasswordPrompt();
  return *prompt;
}

void PasswordPrompt::ask(std::function<void()> onSuccess) {
  const int id = nextId_++;
  actions_.insert(id, std::move(onSuccess));
  emit requested(id);
}

void PasswordPrompt::succeed(int requestId) {
  // Once: a second call finds nothing.
  if (std::function<void()> action = actions_.take(requestId)) action();
}

void PasswordPrompt::finish(int requestId) { actions_.remove(requestId); }

}  // namespace morvik

#include "moc_password_prompt.cpp"
