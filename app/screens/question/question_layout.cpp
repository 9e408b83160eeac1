/*
 * Chooses the page's arrangement and works out its measures with functions that keep no state;
 * QuestionLayouts forwards to them for QML. The panel functions share one scale: panelGeometry()
 * sets the two heights, and a position runs between them from 0 at minHeight to 1 at maxHeight.
 */
#include "question_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvik {

bool isCompactWindow(qreal width, qreal height) {
  // The shorter side decides: 800 by 599 and 599 by 800 are compact, 800 by 600 is not.
  return width > height ? height <= 599 : width <= 599;
}

bool isCompactLandscape(qreal width, qreal height) { return isCompactWindow(width, height) && width > height; }

QuestionLayout chooseQuestionLayout(bool officialLayout, qreal width, qreal height) {
  if (officialLayout) return QuestionLayout::official;
  // Takes upright and square windows up to 1000 wide. Past this line compact can only mean a low
  // landscape window; 1200 by 1600 becomes wide.
  if (width <= 1000 && width <= height) return QuestionLayout::panel;
  return isCompactWindow(width, height) ? QuestionLayout::compact : QuestionLayout::wide;
}

PanelGeometry panelGeometry(qreal width, qreal height, qreal imageRatio, bool hasPicture,
                            std::optional<qreal> contentHeight, qreal bottomInset) {
  PanelGeometry panel;
  // imageRatio is width over height and must not be 0.
  const qreal imageHeight = width / imageRatio;
  panel.minHeight = std::max(height - 2 * imageHeight, qreal(100));
  const bool tall = contentHeight && *contentHeight > height - imageHeight;
  panel.maxHeight = tall ? std::min(*contentHeight + bottomInset, height) : std::min(height - imageHeight, height);
  panel.top = hasPicture ? imageHeight : width / 1.5;
  const qreal below = height - panel.top;
  // Starts the panel with its top at panel.top. Width 300, height 700, ratio 1.5 and content 550
  // without inset give heights 300 to 550 and 500 below the picture, so (500 - 300) / 250 = 0.8.
  // Equal heights would divide by zero and start at 0.
  panel.start = panel.minHeight <= below && below <= panel.maxHeight && panel.maxHeight > panel.minHeight
                    ? (below - panel.minHeight) / (panel.maxHeight - panel.minHeight)
                    : 0;
  if (panel.start != 1)
    panel.snap = panel.start;
  else if (tall)
    panel.snap = *contentHeight / panel.maxHeight;
  return panel;
}

qreal panelPictureWidth(qreal width, qreal height, qreal imageRatio, const PanelGeometry& panel, qreal position) {
  const qreal panelHeight = panel.minHeight + (panel.maxHeight - panel.minHeight) * position;
  // The picture shrinks as the panel opens, but never below the window's width.
  return std::max((height - panelHeight) * imageRatio, width);
}

qreal panelPictureScroll(qreal rememberedOffset, qreal position, qreal pictureWidth, qreal width) {
  // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered bounds.
  return std::clamp(rememberedOffset * (1 - position), qreal(0), std::max(qreal(0), pictureWidth - width));
}

std::optional<qreal> panelRestingPosition(qreal position, qreal velocity, std::optional<qreal> snap, bool snapping) {
  if (!snapping) return std::nullopt;
  std::vector<qreal> stops = {0, 1};
  // Inserted in the middle to keep the stops ascending, which both fling searches rely on.
  if (snap && *snap > 0 && *snap < 1) stops.insert(stops.begin() + 1, *snap);
  // Slower than this, a release is no fling.
  constexpr qreal flingVelocity = 400;
  if (velocity >= flingVelocity) {
    // With stops 0, 0.8 and 1, a fling from 0.5 rests at 0.8 and one from 0.9 at 1.
    for (const qreal stop : stops)
      if (stop > position) return stop;
    return 1;
  }
  if (velocity <= -flingVelocity) {
    for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop)
      if (*stop < position) return *stop;
    return 0;
  }
  // On a tie the lower stop wins: 0.5 between 0 and 1 gives 0.
  return *std::min_element(stops.begin(), stops.end(), [position](qreal a, qreal b) {
    return std::abs(a - position) < std::abs(b - position);
  });
}

PanelDragStep panelDragStep(qreal position, qreal span, qreal contentY, qreal maxContentY, qreal dy) {
  qreal opened = position * span;
  if (dy < 0) {
    const qreal up = -dy;
    // With span 200 and position 0.9, a drag of 50 upwards opens the last 20 and scrolls the
    // content by 30.
    const qreal panelPart = std::min(up, std::max(qreal(0), span - opened));
    opened += panelPart;
    contentY = std::min(std::max(qreal(0), maxContentY), contentY + up - panelPart);
  } else {
    const qreal contentPart = std::min(dy, std::max(qreal(0), contentY));
    contentY -= contentPart;
    opened = std::max(qreal(0), opened - (dy - contentPart));
  }
  // Without a span no position can be derived, so the old one stays.
  return {span > 0 ? std::clamp(opened / span, qreal(0), qreal(1)) : position, contentY};
}

qreal officialUnit(qreal windowHeight) { return windowHeight / 1080; }

qreal officialUsableHeight(qreal windowHeight) { return windowHeight - 56 - 30; }

// Text never gets smaller than normal, while the gap below may halve; at 1280 both factors are
// 1.25.
qreal contentTextScale(qreal width) { return std::clamp(width / 1024, qreal(1.0), qreal(1.4)); }

qreal contentGapScale(qreal width) { return std::clamp(width / 1024, qreal(0.5), qreal(2.0)); }

qreal picturePartWidth(qreal width, QuestionLayout layout) {
  // At 1024 the gap takes 16 and leaves 1008: 504 for the picture in wide, 403.2 in compact.
  const qreal beside = width - 16 * contentGapScale(width);
  return beside * (layout == QuestionLayout::compact ? 0.4 : 0.5);
}

qreal officialProgressWidth(int answeredCount, int count, qreal windowWidth) {
  // The cast avoids integer division: 3 of 10 at width 1064 gives 300.
  return count > 0 ? qreal(answeredCount) / count * (windowWidth - 64) : 0;
}

int QuestionLayouts::choose(bool officialLayout, qreal width, qreal height) const {
  return int(chooseQuestionLayout(officialLayout, width, height));
}

}  // namespace morvik

#include "moc_question_layout.cpp"
