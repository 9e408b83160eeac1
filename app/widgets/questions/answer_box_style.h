#pragma once
// The colours of one answer box, from whether the solution shows, the answer is right, it is
// ticked and the theme is light. The theme's own colours come in as the palette.

#include <QColor>

namespace morvik {

struct AnswerBoxPalette {
  QColor card;
  QColor primary;
  QColor defaultText;
};

struct AnswerBoxStyle {
  QColor background;
  QColor border;  // transparent: no border
  QColor foreground;  // text and symbol
  QColor secondaryText;  // the second language's line under the box
};

AnswerBoxStyle answerBoxStyle(bool revealed, bool correct, bool selected, bool light, const AnswerBoxPalette& palette);

}  // namespace morvik
