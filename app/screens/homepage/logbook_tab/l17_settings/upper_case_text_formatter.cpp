/*
 * Upper-cases a copy of the text one QChar at a time: "ß" stays one character, where
 * QString::toUpper would make "SS".
 */
#include "upper_case_text_formatter.h"

namespace morvik {

TextEditingValue UpperCaseTextFormatter::formatEditUpdate(const TextEditingValue&, const TextEditingValue& newValue) {
  TextEditingValue formatted = newValue;
  for (QChar& character : formatted.text) character = character.toUpper();
  formatted.composingBase = formatted.composingExtent = -1;
  return formatted;
}

}  // namespace morvik
