#pragma once
// Names as the learner's views show them: "anna-MARIA  o'NEILL" → "Anna-maria  O'neill".

#include <QString>

namespace morvik {

// Trims both ends; every run of non-white-space gets its first character in upper case and the
// rest in lower case; the white space between runs stays as it is.
QString capitalizeWords(const QString& text);

}  // namespace morvik
