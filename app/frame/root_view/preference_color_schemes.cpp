/*
 * Each coroutine suspends until the local store delivers its value, then hands the optional on
 * unchanged, so absence reaches the caller.
 */
#include "preference_color_schemes.h"

#include "preference_keys.h"

namespace morvik {

QCoro::Task<std::optional<QString>> PreferenceColorSchemes::light() {
  co_return co_await storage::LocalStorage::whitelabelColorSchemeLight().value();
}

QCoro::Task<std::optional<QString>> PreferenceColorSchemes::dark() {
  co_return co_await storage::LocalStorage::whitelabelColorSchemeDark().value();
}

}  // namespace morvik
