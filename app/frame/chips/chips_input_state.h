#pragma once

#include "chips_input_editing_controller.h"

#include <QString>
#include <QVariant>

#include <functional>

// The rules of a chips field: the owner keeps the values; the field reports the list without a
// deleted chip, the typed text after every change, and where a submitted text belongs.
class ChipsInputState {
 public:
  using ChangeAction = std::function<void(const QVariantList& values)>;
  using TextChangeAction = std::function<void(const QString& text)>;

  ChipsInputState(QVariantList values, ChangeAction onChanged, TextChangeAction onTextChanged);
  ChipsInputState(const ChipsInputState&) = delete;
  ChipsInputState& operator=(const ChipsInputState&) = delete;

  ChipsInputEditingController& controller() { return controller_; }
  const ChipsInputEditingController& controller() const { return controller_; }

  // The position in the value list at which a chip for the typed text belongs: the number of
  // chips in front of the cursor, or the number of values at the end.
  int getInsertionIndex() const;
  // Reports the values without the first one equal to `value`.
  void removeChip(const QVariant& value);

 private:
  void handleTextChanged();

  ChipsInputEditingController controller_;
  ChangeAction onChanged_;
  TextChangeAction onTextChanged_;
  QString previousText_;
};
