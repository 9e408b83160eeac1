/*
 * Joins the compiled-in version and build number with the platform constant, so a Linux build
 * reports "windows" as well.
 */
#include "app_version.h"

#include "app_build_info.h"
#include "platform_constants.h"

namespace morvik {

QString appVersionNumber() { return QStringLiteral(MORVIK_APP_VERSION); }

QString appBuildNumber() { return QStringLiteral(MORVIK_BUILD_NUMBER); }

QString getAppVersion() {
  return QStringLiteral("app %1 %2 %3").arg(appVersionNumber(), appBuildNumber(), QLatin1String(kPlatformName));
}

}  // namespace morvik
