#pragma once
// The text and colour of a person's round avatar when no picture is shown.

#include <QColor>
#include <QString>

namespace morvik {

// The first letters of the first two words, or the first two letters of a single word, in upper
// case; "?" for an empty name. Letters are UTF-16 code units.
QString getInitials(const QString& name);

// A palette colour chosen by the name's text-key hash, so a name keeps its colour on every start.
QColor nameToColor(const QString& name);

}  // namespace morvik
