#include "windows_version.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace morvik {

bool isWindows11(const QString& osVersion) {
  static const QRegularExpression buildMarker(QStringLiteral("\\(Build (\\d+)\\)"));
  const QRegularExpressionMatch match = buildMarker.match(osVersion);
  if (!match.hasMatch()) return osVersion.contains(QLatin1String("Windows 11"));
  return match.captured(1).toLongLong() > 21999;  // an unreadable number counts as 0
}

QString operatingSystemVersion() {
  QString text = QSysInfo::prettyProductName();
  // The kernel version on Windows is "10.0.<build>"; the build tells 10 and 11 apart.
  if (QSysInfo::productType() == QLatin1String("windows")) {
    const QString build = QSysInfo::kernelVersion().section('.', 2, 2);
    if (!build.isEmpty()) text += QStringLiteral(" (Build %1)").arg(build);
  }
  return text;
}

}  // namespace morvik
