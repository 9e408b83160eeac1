/*
 * Chooses the four colours by state: a shown solution goes first, then the tick, then the plain
 * box. The light flag matters for the plain box alone.
 */
#include "answer_box_style.h"

namespace morvik {
namespace {

const QColor kGreen = QColor::fromRgba(0xFF34C759);
const QColor kRed = QColor::fromRgba(0xFFFF3B30);
const QColor kNearWhite = QColor::fromRgba(0xFFFFFBFF);

QColor withAlpha(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

}  // namespace

AnswerBoxStyle answerBoxStyle(bool revealed, bool correct, bool selected, bool light, const AnswerBoxPalette& palette) {
  const QColor none = Qt::transparent;
  if (revealed) {
    const QColor result = correct ? kGreen : kRed;
    // The second language's line stands under the box, not on its fill, so it takes the result
    // colour instead of near-white.
    if (selected)
      return {result, none, kNearWhite, result};
    return {palette.card, withAlpha(result, 200), result, result};
  }
  if (selected) {
    const QColor fill = withAlpha(palette.primary, 200);
    return {fill, none, kNearWhite, fill};
  }
  return {palette.card, withAlpha(QColor::fromRgba(0xFF9E9E9E), light ? 255 : 200),
          light ? QColor(Qt::black) : kNearWhite, palette.defaultText};
}

}  // namespace morvik
