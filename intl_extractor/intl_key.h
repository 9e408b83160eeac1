#pragma once

#include <QString>
#include <QStringView>

// The key of a German source text: line feeds, spaces and tabs are dropped, the rest is hashed
// over its UTF-16 code units (Jenkins one-at-a-time, 30 bits, never 0). The stored tables hold
// keys made by exactly this rule, so it must not change.
quint32 intlKeyHash(QStringView text);

// The same hash over every code unit, nothing dropped.
quint32 intlStringHash(QStringView text);

// The key as text: "t" followed by the hash in decimal.
QString intlSanitizedKey(QStringView text);
