#pragma once
// Which look the root view shows, and when it builds its two themes again.

#include "provider/theme_preferences.h"
#include "utils/themes/theme_mode_requests.h"

#include <QString>

#include <optional>

namespace morvik {

enum class RootThemeMode { system, light, dark };

// A page's forced look wins; else an exam station is always light; the OLED choice is dark (not
// the system's look).
RootThemeMode rootThemeMode(AppThemeMode choice, bool examActivated, std::optional<ForcedThemeMode> forced = {});

// The themes are kept between builds and built again only when one of these changes. The cached
// white-label schemes count too: they are what a station shows before anyone is loaded.
struct RootThemeKeys {
  std::optional<QString> learnerWhiteLabel;  // the white label of the learner's school, as JSON text
  QString restoredSchemes;                   // the cached light and dark schemes, as JSON text
  bool useWhiteLabel = true;
  int themeModeIndex = 0;
  int fontIndex = 0;

  friend bool operator==(const RootThemeKeys&, const RootThemeKeys&) = default;
};

template <typename Themes>
class KeyedThemes {
 public:
  // Builds the themes with `build` when the keys differ from those of the last build.
  template <typename Build>
  Themes& update(const RootThemeKeys& keys, Build build) {
    if (!keys_ || *keys_ != keys) {
      themes_ = build(keys);
      keys_ = keys;
    }
    return themes_;
  }

 private:
  std::optional<RootThemeKeys> keys_;
  Themes themes_{};
};

}  // namespace morvik
