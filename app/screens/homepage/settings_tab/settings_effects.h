#pragma once
// What the settings pages need of the process beyond the store: the sign-out, the .env
// settings, the package information and the window's secure flag and brightness. Tests and the
// gallery replace the fields they need; the system's link launcher and clipboard have their own
// seams (utils/launch).

#include "utils/networking/offline_status.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace morvik {

struct SettingsEffects {
  std::function<QCoro::Task<>()> logout;
  // The writes waiting in the offline queue, and sending them now.
  std::shared_ptr<net::OfflineStatus> offlineStatus;
  std::function<QCoro::Task<>()> sendPendingWrites;
  std::function<std::optional<QString>()> debugLicense;
  std::function<QString()> contactMail;
  std::function<QString()> privacyUrl;
  std::function<QString()> qrCodecKey;
  std::function<QString()> appVersion;
  std::function<QString()> buildNumber;
  // Keeps the window out of screenshots while the own QR code shows; the desktop has no such flag.
  std::function<void(bool secure)> setSecureWindow;
  // Full brightness while the own QR code shows (a value), the system's again after (none); the
  // desktop has no application brightness.
  std::function<void(std::optional<double> brightness)> setScreenBrightness;
};

// The process's effects, made on first use.
SettingsEffects& settingsEffects();

}  // namespace morvik
