/*
 * Turns changes of the field's text into reports to the owner. The controller's listener runs
 * handleTextChanged, which finds the chips missing since the last text, reports the shortened list
 * and then the typed text. The controller's own list stays as it is until the owner hands a new
 * one to updateValues.
 */
#include "chips_input_state.h"

#include <algorithm>
#include <vector>

ChipsInputState::ChipsInputState(QVariantList values, ChangeAction onChanged, TextChangeAction onTextChanged)
    : controller_(QVariantList{}), onChanged_(std::move(onChanged)), onTextChanged_(std::move(onTextChanged)) {
  // The values go in before the listener is set, so the first text is not reported as a change.
  controller_.updateValues(std::move(values));
  controller_.setListener([this] { handleTextChanged(); });
  previousText_ = controller_.text();
}

void ChipsInputState::handleTextChanged() {
  const auto before = ChipsInputEditingController::placeholdersWithIndices(previousText_);
  const auto now = ChipsInputEditingController::placeholdersWithIndices(controller_.text());
  std::vector<int> removed;
  for (const auto& [character, position] : before) {
    if (!now.contains(character)) removed.push_back(position);
  }
  if (!removed.empty()) {
    QVariantList values = controller_.values();
    // Highest position first, so that a removal does not shift those still to come: taking 2 and
    // then 0 from a, b, c leaves b.
    std::sort(removed.rbegin(), removed.rend());
    for (const int position : removed) {
      // If the owner has already cut the list from three values to two, position 2 lies past its
      // end.
      if (position < values.size()) values.removeAt(position);
    }
    onChanged_(values);
  }
  previousText_ = controller_.text();
  onTextChanged_(controller_.textWithoutReplacements());
}

int ChipsInputState::getInsertionIndex() const {
  const QString& text = controller_.text();
  const int cursor = controller_.selectionBase();
  const auto count = static_cast<int>(controller_.values().size());
  if (cursor < text.size()) {
    int ordinal = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (!ChipsInputEditingController::isChipCharacter(text[i])) continue;
      // With a chip, "ab" and another chip, cursor 2 skips the first chip and meets the second at
      // index 3, giving 1.
      if (i >= cursor) return std::clamp(ordinal, 0, count);
      ++ordinal;
    }
  }
  return count;
}

void ChipsInputState::removeChip(const QVariant& value) {
  QVariantList values = controller_.values();
  const qsizetype index = values.indexOf(value);
  if (index < 0) return;
  values.removeAt(index);
  onChanged_(values);
}
