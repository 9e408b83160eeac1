#pragma once
// Names as the learner's views show them: "anna-MARIA  o'NEILL" → "Anna-Maria  O'neill".

#include <QString>

namespace morvik {

// Trims both ends; every run of non-white-space, and each part of it between hyphens, gets its
// first character in upper case and the rest in lower case; the white space between runs stays as
// it is. (A hyphenated name's second part is a name of its own: "Horvat-Kovač", not
// "Horvat-kovač".)
QString capitalizeWords(const QString& text);

}  // namespace morvik
