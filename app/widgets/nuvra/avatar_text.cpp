/*
 * Derives avatar initials from a name's words and picks one of six fixed colours by hashing the
 * name.
 */
#include "avatar_text.h"

#include "intl_key.h"

#include <QStringList>

namespace morvik {

QString getInitials(const QString& name) {
  const QStringList parts = name.trimmed().split(QLatin1Char(' '));
  const QString& first = parts.first();
  if (first.isEmpty()) return QStringLiteral("?");
  QString initials = first.left(1);
  // "anna berg" gives "AB", "anna" gives "AN", and a lone "x" gives "X".
  if (parts.size() > 1 && !parts[1].isEmpty())
    initials += parts[1].at(0);
  else if (first.size() >= 2)
    initials += first.at(1);
  return initials.toUpper();
}

QColor nameToColor(const QString& name) {
  static const QRgb palette[] = {0xFFFF3B30, 0xFF2196F3, 0xFF4CAF50, 0xFFFF6E40, 0xFF673AB7, 0xFF009688};
  return QColor::fromRgba(palette[intlStringHash(name) % std::size(palette)]);
}

}  // namespace morvik
