/*
 * Hashes text one UTF-16 unit at a time and folds the result into 1 to 2^30 - 1. intlKeyHash skips
 * line feeds, spaces and tabs, so "a b" and "ab" share a key; intlStringHash takes in every unit.
 */
#include "intl_key.h"

namespace {

bool isStripped(char16_t unit) { return unit == u'\n' || unit == u' ' || unit == u'\t'; }

struct KeyHasher {
  quint32 h = 0;

  void add(char16_t unit) {
    h += unit;
    h += h << 10;
    h ^= h >> 6;
  }

  quint32 finish() const {
    quint32 result = h;
    result += result << 3;
    result ^= result >> 11;
    result += result << 15;
    result &= (1u << 30) - 1;
    // Empty or fully stripped text leaves h at 0 and so gets 1, which makes its sanitized key
    // "t1".
    return result == 0 ? 1 : result;
  }
};

}  // namespace

quint32 intlKeyHash(QStringView text) {
  KeyHasher hasher;
  for (QChar c : text)
    if (!isStripped(c.unicode())) hasher.add(c.unicode());
  return hasher.finish();
}

quint32 intlStringHash(QStringView text) {
  KeyHasher hasher;
  for (QChar c : text) hasher.add(c.unicode());
  return hasher.finish();
}

QString intlSanitizedKey(QStringView text) { return u't' + QString::number(intlKeyHash(text)); }
