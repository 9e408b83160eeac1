#pragma once
// Whether the caption should look like Windows 11, read from the system's version text.

#include <QString>

namespace morvik {

// True when the text's "(Build N)" marker has N of at least 22000; without a marker, when the
// text names "Windows 11".
bool isWindows11(const QString& osVersion);

// The version text of this system, e.g. "Windows 10 Pro (Build 22631)" on Windows.
QString operatingSystemVersion();

}  // namespace morvik
