/*
 * Keeps the forced looks as a list of requests with ids and signals only when the look at its end
 * differs from before. Both editing methods therefore take latest() first, change the list and
 * then compare.
 */
#include "theme_mode_requests.h"

#include <algorithm>

namespace morvik {

std::optional<ForcedThemeMode> forcedThemeMode(QStringView mode) {
  if (mode == u"light") return ForcedThemeMode::light;
  if (mode == u"dark") return ForcedThemeMode::dark;
  return std::nullopt;
}

ThemeModeRequests& ThemeModeRequests::instance() {
  static auto* requests = new ThemeModeRequests;  // lives until the process ends
  return *requests;
}

int ThemeModeRequests::request(ForcedThemeMode mode) {
  const std::optional<ForcedThemeMode> before = latest();
  // Ids start at 1, which leaves 0 free as ThemeModeRequest's mark for no request.
  const int id = nextId_++;
  entries_.push_back({id, mode});
  notifyIfChanged(before);
  return id;
}

// With light (1) and dark (2) held, withdrawing 1 is silent, while withdrawing 2 brings back light
// and signals. An unknown id changes nothing.
void ThemeModeRequests::withdraw(int id) {
  const std::optional<ForcedThemeMode> before = latest();
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  notifyIfChanged(before);
}

std::optional<ForcedThemeMode> ThemeModeRequests::latest() const {
  if (entries_.empty()) return std::nullopt;
  return entries_.back().mode;
}

void ThemeModeRequests::notifyIfChanged(std::optional<ForcedThemeMode> before) {
  if (latest() != before) emit changed();
}

}  // namespace morvik

#include "moc_theme_mode_requests.cpp"
