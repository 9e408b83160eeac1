/*
 * Supplies the process's default effects through one shared object. The callables look up their
 * source at each call, while offlineStatus is fetched once, when the object is built.
 */
#include "settings_effects.h"

#include "data_fetcher_controller.h"
#include "provider/auth/logout.h"
#include "utils/networking/offline_services.h"
#include "utils/config/app_version.h"
#include "utils/config/env.h"

namespace morvik {

SettingsEffects& settingsEffects() {
  // Built at the first call and shared by reference from then on, so a field replaced by one
  // caller is seen by all later ones.
  static SettingsEffects effects{
      .logout = [] { return morvik::logout(processLogoutServices()); },
      .offlineStatus = net::processOfflineStatus(),
      .sendPendingWrites = [] { return net::flushOfflineQueue(); },
      // Views built without the start-up (tests, the gallery) have no settings loaded.
      .debugLicense = [] { return Env::instance().isLoaded() ? Env::instance().debugLicense() : std::nullopt; },
      .contactMail = [] { return Env::instance().contactMail(); },
      .privacyUrl = [] { return Env::instance().privacyUrl(); },
      .qrCodecKey = [] { return Env::instance().qrCodecKey(); },
      .appVersion = [] { return appVersionNumber(); },
      .buildNumber = [] { return appBuildNumber(); },
      .setSecureWindow = [](bool) {},
      .setScreenBrightness = [](std::optional<double>) {},
  };
  return effects;
}

}  // namespace morvik
