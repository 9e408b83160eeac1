#pragma once

#include <QString>

namespace morvik::net {

// "app ", the application's version, a blank, its build number, a blank and "windows": the
// value of "X-Client-Version", which the back-end reads as coming from the Windows build.
QString getAppVersion();

}  // namespace morvik::net
