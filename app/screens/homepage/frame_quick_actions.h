#pragma once
// The process-wide source of quick actions (an action identifier each, e.g. "action_practice").
// A new listener first hears the latest action, if there was one, then every new one. Nothing
// on the desktop adds actions yet; the home page listens.

#include "text_listeners.h"

#include <optional>

namespace morvik {

class FrameQuickActions {
 public:
  static FrameQuickActions& instance();

  [[nodiscard]] TextSubscription actionStream(TextListeners::Listener listener);
  void add(const QString& action);

 private:
  TextListeners listeners_;
  std::optional<QString> latest_;
};

}  // namespace morvik
