#pragma once
// The client version text sent to the back-end: "app <version> <build number> windows".

#include <QString>

namespace morvik {

QString getAppVersion();
// The two parts of it: the version ("0.1.0") and the build number, both compiled in.
QString appVersionNumber();
QString appBuildNumber();

}  // namespace morvik
