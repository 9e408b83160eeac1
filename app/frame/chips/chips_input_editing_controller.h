#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <map>

// The text of a chips field: each chip stands in it as one code unit U+FFF0 + its position in the
// value list, so sixteen chips fit (U+FFF0 to U+FFFF); further values are not in the text.
class ChipsInputEditingController {
 public:
  static constexpr char16_t kFirstChip = 0xFFF0;
  static constexpr int kChipCapacity = 16;

  static bool isChipCharacter(QChar character) { return character.unicode() >= kFirstChip; }
  // Each chip character of the text and its position.
  static std::map<char16_t, int> placeholdersWithIndices(const QString& text);

  explicit ChipsInputEditingController(QVariantList values);

  const QVariantList& values() const { return values_; }
  const QString& text() const { return text_; }
  int selectionBase() const { return selectionBase_; }
  int selectionExtent() const { return selectionExtent_; }

  // Takes the values; a list of another length rebuilds the text (typed text is dropped).
  void updateValues(QVariantList values);
  // The typed text: the text without its chip characters.
  QString textWithoutReplacements() const;

  // What the user made of the text. Chip characters in what was typed or pasted are dropped, so
  // only real chips are chip characters.
  void setEditedText(const QString& text, int selectionBase, int selectionExtent);
  void setSelection(int base, int extent);

  // Called after every change of the text.
  void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  void rebuildText();
  void setValue(QString text, int selectionBase, int selectionExtent);

  QVariantList values_;
  QString text_;
  int selectionBase_ = -1;
  int selectionExtent_ = -1;
  std::function<void()> listener_;
};
