/*
 * Filters scanned text by the kind of scan and picks a camera by its name.
 */
#include "scanner_rules.h"

#include <QUrl>
#include <QUrlQuery>

namespace morvik {

std::optional<QString> acceptScannedText(ScannerType type, const QString& text, const QString& downloadHost) {
  if (text.isEmpty()) return std::nullopt;
  if (type == ScannerType::ATTENDANCE) return text;
  if (type == ScannerType::BARRIER_MODULE)
    return text.contains(u"Android GUID") ? std::optional(text) : std::nullopt;
  const QUrl link(text, QUrl::StrictMode);
  // QUrl keeps hosts in lower case, so downloadHost has to be lower-case to match.
  if (!link.isValid() || link.host().isEmpty() || link.host() != downloadHost) return std::nullopt;
  return QUrlQuery(link).queryItemValue(u"c"_qs, QUrl::FullyDecoded);
}

int chooseCamera(const QStringList& names) {
  for (int i = 0; i < names.size(); ++i) {
    const QString name = names[i].toLower();
    if (!name.contains(u"ir") && !name.contains(u"virtual")) return i;
  }
  // With "IR Camera" and "Virtual Cam" alone no name passes, and index 0 is returned.
  return names.isEmpty() ? -1 : 0;
}

}  // namespace morvik
