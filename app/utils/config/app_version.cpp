#include "app_version.h"

#include "app_build_info.h"
#include "platform_constants.h"

namespace morvik {

QString getAppVersion() {
  return QStringLiteral("app %1 %2 %3")
      .arg(QStringLiteral(MORVIK_APP_VERSION), QStringLiteral(MORVIK_BUILD_NUMBER), QLatin1String(kPlatformName));
}

}  // namespace morvik
