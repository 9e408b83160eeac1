/*
 * Keeps the latest action and passes each new one to the listeners.
 */
#include "frame_quick_actions.h"

namespace morvik {

FrameQuickActions& FrameQuickActions::instance() {
  static FrameQuickActions* actions = new FrameQuickActions;  // lives until the process ends
  return *actions;
}

TextSubscription FrameQuickActions::actionStream(TextListeners::Listener listener) {
  const int id = listeners_.add(std::move(listener));
  // The replay runs inside this call, before the caller holds its subscription.
  if (latest_) listeners_.tell(id, *latest_);
  return TextSubscription(&listeners_, id);
}

void FrameQuickActions::add(const QString& action) {
  latest_ = action;
  listeners_.tellAll(action);
}

}  // namespace morvik
