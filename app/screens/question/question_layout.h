#pragma once
// Which arrangement a question page takes for the window and the mode, and the sizes the
// arrangements are laid out with.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvik {

enum class QuestionLayout { official, panel, compact, wide };

// Short or narrow: at most 599 high while wider than high, or at most 599 wide otherwise.
bool isCompactWindow(qreal width, qreal height);
// Compact and wider than high: the question block stands under the picture, not above the answers.
bool isCompactLandscape(qreal width, qreal height);
QuestionLayout chooseQuestionLayout(bool officialLayout, qreal width, qreal height);

struct PanelGeometry {
  qreal minHeight = 0;  // collapsed
  qreal maxHeight = 0;  // open
  qreal top = 0;        // where the panel's top starts
  qreal start = 0;      // the start position, 0 collapsed to 1 open
  std::optional<qreal> snap;
};

// `height` is the window's height below the app bar; `contentHeight` the panel content measured
// in the previous pass (none at the first build).
PanelGeometry panelGeometry(qreal width, qreal height, qreal imageRatio, bool hasPicture,
                            std::optional<qreal> contentHeight, qreal bottomInset);

// The picture's width behind the panel at a panel position.
qreal panelPictureWidth(qreal width, qreal height, qreal imageRatio, const PanelGeometry& panel, qreal position);

// Where the picture behind the panel is scrolled to at a panel position: the remembered offset
// shrinks to 0 as the panel opens, held inside the picture.
qreal panelPictureScroll(qreal rememberedOffset, qreal position, qreal pictureWidth, qreal width);

// Where a released panel comes to rest: with snapping, the nearest of collapsed, the snap point
// and open, or the next one in the direction of a fling (`velocity` in points per second, upwards
// positive); without snapping it stays.
std::optional<qreal> panelRestingPosition(qreal position, qreal velocity, std::optional<qreal> snap, bool snapping);

// One step of a vertical drag on the panel (`dy` downwards positive): upwards the panel opens
// before its content scrolls, downwards the content returns to its top before the panel closes.
struct PanelDragStep {
  qreal position = 0;
  qreal contentY = 0;
};
PanelDragStep panelDragStep(qreal position, qreal span, qreal contentY, qreal maxContentY, qreal dy);

// The official layout: its unit s and its usable height U, from the window's height.
qreal officialUnit(qreal windowHeight);
qreal officialUsableHeight(qreal windowHeight);
// The official layout's progress bar.
qreal officialProgressWidth(int answeredCount, int count, qreal windowWidth);

// The content column's text scale in the wide and compact layouts, and their gap's factor.
qreal contentTextScale(qreal width);
qreal contentGapScale(qreal width);
// Side by side, the picture part's share of the width left beside the gap: two fifths in the
// compact layout, half in the wide one.
qreal picturePartWidth(qreal width, QuestionLayout layout);

// The arrangements as the views read them.
class QuestionLayouts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  // 0 official, 1 panel, 2 compact, 3 wide.
  Q_INVOKABLE int choose(bool officialLayout, qreal width, qreal height) const;
  Q_INVOKABLE bool compact(qreal width, qreal height) const { return isCompactWindow(width, height); }
  Q_INVOKABLE bool compactLandscape(qreal width, qreal height) const { return isCompactLandscape(width, height); }
  Q_INVOKABLE qreal progressWidth(int answeredCount, int count, qreal windowWidth) const {
    return officialProgressWidth(answeredCount, count, windowWidth);
  }
  Q_INVOKABLE qreal officialUnit(qreal windowHeight) const { return morvik::officialUnit(windowHeight); }
  Q_INVOKABLE qreal officialUsableHeight(qreal windowHeight) const { return morvik::officialUsableHeight(windowHeight); }
  Q_INVOKABLE qreal textScale(qreal width) const { return contentTextScale(width); }
  Q_INVOKABLE qreal gapScale(qreal width) const { return contentGapScale(width); }
  Q_INVOKABLE qreal picturePartWidth(qreal width, int layout) const {
    return morvik::picturePartWidth(width, QuestionLayout(layout));
  }
};

}  // namespace morvik
