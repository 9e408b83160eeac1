#pragma once
// The licence plate's input: every character upper-cased on its own, so the text keeps its
// length and the cursor and selection stay where they were.

#include <QString>

namespace morvik {

struct TextEditingValue {
  QString text;
  int selectionBase = 0;
  int selectionExtent = 0;
  // The range being composed by an input method, -1 when none.
  int composingBase = -1;
  int composingExtent = -1;
  bool operator==(const TextEditingValue&) const = default;
};

class UpperCaseTextFormatter {
 public:
  // The new value upper-cased, its selection kept and its composing range cleared.
  static TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue);
};

}  // namespace morvik
