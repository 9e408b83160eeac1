#pragma once
// The client version text sent to the back-end: "app <version> <build number> windows".

#include <QString>

namespace morvik {

QString getAppVersion();

}  // namespace morvik
