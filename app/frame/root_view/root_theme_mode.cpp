/*
 * Resolves the look by precedence, the first match deciding, so a forced dark look holds even
 * during an exam.
 */
#include "root_theme_mode.h"

namespace morvik {

RootThemeMode rootThemeMode(AppThemeMode choice, bool examActivated, std::optional<ForcedThemeMode> forced) {
  if (forced) return *forced == ForcedThemeMode::dark ? RootThemeMode::dark : RootThemeMode::light;
  if (examActivated) return RootThemeMode::light;
  switch (choice) {
    case AppThemeMode::system:
      return RootThemeMode::system;
    case AppThemeMode::light:
      return RootThemeMode::light;
    case AppThemeMode::dark:
    case AppThemeMode::darkOled:
      return RootThemeMode::dark;
  }
  // Reached only by a value that none of the cases names.
  return RootThemeMode::system;
}

}  // namespace morvik
