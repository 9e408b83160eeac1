/*
 * Normalises ticket codes on typing and on receipt, using length to tell a code from a link.
 */
#include "ticket_code.h"

#include <QUrl>
#include <QUrlQuery>

namespace morvik {

QString formatLicenseCode(const QString& code) {
  QString kept;
  // Plain ASCII ranges, as Unicode letter tests would also keep "ä".
  for (QChar c : code)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) kept.append(c.toUpper());
  QString formatted;
  for (qsizetype i = 0; i < kept.size(); ++i) {
    formatted.append(kept[i]);
    // The second condition avoids a trailing dash: "ABCD" stays as it is, "ABCDE" becomes
    // "ABCD-E".
    if ((i + 1) % 4 == 0 && i + 1 < kept.size()) formatted.append(u'-');
  }
  return formatted;
}

QString acceptLicenseCodeEdit(const QString& before, const QString& after) {
  // Sixteen characters in four groups plus three dashes.
  constexpr qsizetype limit = 19;
  QString allowed;
  for (QChar c : after)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-') allowed.append(c);
  if (allowed.size() > limit) {
    // Typing into a full field thus changes nothing, where cutting would drop the last character.
    if (before.size() == limit) return before;
    allowed.truncate(limit);
  }
  return formatLicenseCode(allowed);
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
  // Passed on unchanged, neither upper-cased nor checked for dashes.
  if (code.size() == 19) return code;
  return std::nullopt;
}

}  // namespace morvik
