/*
 * Joins the version and build number macros into the client version text.
 */
#include "app_version.h"

namespace morvik::net {

QString getAppVersion() {
  return QStringLiteral("app %1 %2 windows")
      .arg(QStringLiteral(MORVIK_APP_VERSION), QStringLiteral(MORVIK_BUILD_NUMBER));
}

}  // namespace morvik::net
