/*
 * Hands out the process's SystemUi: the unowned replacement while one is set, else a static
 * desktop instance.
 */
#include "system_ui.h"

namespace morvik {
namespace {

class DesktopSystemUi : public SystemUi {
 public:
  void setEnabledSystemUIMode(SystemUiMode) override {}
};

SystemUi* replaced = nullptr;

}  // namespace

SystemUi& appSystemUi() {
  static DesktopSystemUi desktop;
  return replaced ? *replaced : desktop;
}

void setAppSystemUi(SystemUi* systemUi) { replaced = systemUi; }

}  // namespace morvik
