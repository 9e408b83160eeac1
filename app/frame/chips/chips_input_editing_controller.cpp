/*
 * Holds a chips field's value list, text and selection. A new list comes in through updateValues,
 * which rebuilds the text when the length differs; the user's edits come in through setEditedText,
 * which strips the chip characters they bring along. Both replace the text through setValue, which
 * calls the listener only if the text really changed.
 */
#include "chips_input_editing_controller.h"

#include <algorithm>

std::map<char16_t, int> ChipsInputEditingController::placeholdersWithIndices(const QString& text) {
  std::map<char16_t, int> placeholders;
  for (const QChar character : text) {
    if (isChipCharacter(character)) placeholders[character.unicode()] = character.unicode() - kFirstChip;
  }
  return placeholders;
}

ChipsInputEditingController::ChipsInputEditingController(QVariantList values) : values_(std::move(values)) {}

// Chip characters stand for positions, not values, so a list of equal length leaves the text valid
// and keeps what was typed.
void ChipsInputEditingController::updateValues(QVariantList values) {
  const bool otherLength = values.size() != values_.size();
  values_ = std::move(values);
  if (otherLength) rebuildText();
}

QString ChipsInputEditingController::textWithoutReplacements() const {
  QString typed = text_;
  typed.removeIf(isChipCharacter);
  return typed;
}

void ChipsInputEditingController::rebuildText() {
  QString text;
  const auto chips = std::min<qsizetype>(values_.size(), kChipCapacity);
  for (qsizetype i = 0; i < chips; ++i) text += QChar(static_cast<char16_t>(kFirstChip + i));
  // The selection collapses to its base, cut to the new length; -1 stays as no selection.
  const int cursor = selectionBase_ < 0 ? -1 : std::min<int>(selectionBase_, static_cast<int>(text.size()));
  setValue(std::move(text), cursor, cursor);
}

void ChipsInputEditingController::setEditedText(const QString& text, int selectionBase, int selectionExtent) {
  // What was typed or pasted lies between the parts the old and the new text share.
  qsizetype prefix = 0;
  const qsizetype shorter = std::min(text.size(), text_.size());
  while (prefix < shorter && text[prefix] == text_[prefix]) ++prefix;
  // The suffix may not reach into the prefix, or adding an a to "aa" would count the same letters
  // twice.
  qsizetype suffix = 0;
  while (suffix < shorter - prefix && text[text.size() - 1 - suffix] == text_[text_.size() - 1 - suffix]) ++suffix;
  const qsizetype insertedEnd = text.size() - suffix;
  QString inserted = text.mid(prefix, insertedEnd - prefix);
  const qsizetype before = inserted.size();
  inserted.removeIf(isChipCharacter);
  const auto dropped = static_cast<int>(before - inserted.size());
  // Example: "ab" becomes a, U+FFF3, x, b with the cursor at 3. Prefix and suffix are 1,
  // insertedEnd is 3 and one unit is dropped, so the text is "axb" and the cursor moves to 2.
  const auto shift = [&](int offset) { return offset >= insertedEnd ? offset - dropped : std::min<int>(offset, static_cast<int>(prefix + inserted.size())); };
  if (dropped == 0) {
    setValue(text, selectionBase, selectionExtent);
    return;
  }
  setValue(text.left(prefix) + inserted + text.mid(insertedEnd), selectionBase < 0 ? selectionBase : shift(selectionBase),
           selectionExtent < 0 ? selectionExtent : shift(selectionExtent));
}

void ChipsInputEditingController::setSelection(int base, int extent) {
  selectionBase_ = base;
  selectionExtent_ = extent;
}

void ChipsInputEditingController::setValue(QString text, int selectionBase, int selectionExtent) {
  const bool changed = text != text_;
  text_ = std::move(text);
  // Set before the listener runs, so that it sees the selection belonging to the new text.
  setSelection(selectionBase, selectionExtent);
  if (changed && listener_) listener_();
}
