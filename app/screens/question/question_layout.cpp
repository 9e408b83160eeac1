#include "question_layout.h"

#include <QVariantMap>

#include <algorithm>

namespace morvik {

bool isCompactWindow(qreal width, qreal height) {
  return width > height ? height <= 599 : width <= 599;
}

QuestionLayout chooseQuestionLayout(bool officialLayout, qreal width, qreal height) {
  if (officialLayout) return QuestionLayout::official;
  if (width <= 1000 && width <= height) return QuestionLayout::panel;
  return isCompactWindow(width, height) ? QuestionLayout::compact : QuestionLayout::wide;
}

PanelGeometry panelGeometry(qreal width, qreal height, qreal imageRatio, bool hasPicture,
                            std::optional<qreal> contentHeight, qreal bottomInset) {
  PanelGeometry panel;
  const qreal imageHeight = width / imageRatio;
  panel.minHeight = std::max(height - 2 * imageHeight, qreal(100));
  const bool tall = contentHeight && *contentHeight > height - imageHeight;
  panel.maxHeight = tall ? std::min(*contentHeight + bottomInset, height) : std::min(height - imageHeight, height);
  panel.top = hasPicture ? imageHeight : width / 1.5;
  const qreal below = height - panel.top;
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
  return std::max((height - panelHeight) * imageRatio, width);
}

qreal officialProgressWidth(int answeredCount, int count, qreal windowWidth) {
  return count > 0 ? qreal(answeredCount) / count * (windowWidth - 64) : 0;
}

int QuestionLayouts::choose(bool officialLayout, qreal width, qreal height) const {
  return int(chooseQuestionLayout(officialLayout, width, height));
}

QVariantMap QuestionLayouts::panel(qreal width, qreal height, qreal imageRatio, bool hasPicture, qreal contentHeight,
                                   qreal bottomInset) const {
  const PanelGeometry panel = panelGeometry(width, height, imageRatio, hasPicture,
                                            contentHeight > 0 ? std::optional(contentHeight) : std::nullopt,
                                            bottomInset);
  return {{QStringLiteral("minHeight"), panel.minHeight},
          {QStringLiteral("maxHeight"), panel.maxHeight},
          {QStringLiteral("top"), panel.top},
          {QStringLiteral("start"), panel.start},
          {QStringLiteral("snap"), panel.snap.value_or(-1)}};
}

qreal QuestionLayouts::pictureWidth(qreal width, qreal height, qreal imageRatio, qreal minHeight, qreal maxHeight,
                                    qreal position) const {
  PanelGeometry panel;
  panel.minHeight = minHeight;
  panel.maxHeight = maxHeight;
  return panelPictureWidth(width, height, imageRatio, panel, position);
}

}  // namespace morvik
