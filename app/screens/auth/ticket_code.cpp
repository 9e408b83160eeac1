#include "ticket_code.h"

#include <QUrl>
#include <QUrlQuery>

namespace morvik {

QString formatLicenseCode(const QString& code) {
  QString kept;
  for (QChar c : code)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) kept.append(c.toUpper());
  QString formatted;
  for (qsizetype i = 0; i < kept.size(); ++i) {
    formatted.append(kept[i]);
    if ((i + 1) % 4 == 0 && i + 1 < kept.size()) formatted.append(u'-');
  }
  return formatted;
}

std::optional<QString> extractTicket(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  QString code = *text;
  if (code.size() != 16 && code.size() != 19) {
    const QUrl url(code, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QUrlQuery query(url);
    if (!query.hasQueryItem(QStringLiteral("c"))) return std::nullopt;
    code = query.queryItemValue(QStringLiteral("c"), QUrl::FullyDecoded);
  }
  if (code.size() == 16) return formatLicenseCode(code);
  if (code.size() == 19) return code;
  return std::nullopt;
}

QString capitalizeWords(const QString& text) {
  QString words = text.trimmed();
  bool startOfWord = true;
  for (QChar& c : words) {
    if (c.isSpace()) {
      startOfWord = true;
      continue;
    }
    c = startOfWord ? c.toUpper() : c.toLower();
    startOfWord = false;
  }
  return words;
}

}  // namespace morvik
