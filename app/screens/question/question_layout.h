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

// The official layout's progress bar.
qreal officialProgressWidth(int answeredCount, int count, qreal windowWidth);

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
  // { minHeight, maxHeight, top, start, snap } (snap -1 when there is none).
  Q_INVOKABLE QVariantMap panel(qreal width, qreal height, qreal imageRatio, bool hasPicture, qreal contentHeight,
                                qreal bottomInset) const;
  Q_INVOKABLE qreal pictureWidth(qreal width, qreal height, qreal imageRatio, qreal minHeight, qreal maxHeight,
                                 qreal position) const;
  Q_INVOKABLE qreal progressWidth(int answeredCount, int count, qreal windowWidth) const {
    return officialProgressWidth(answeredCount, count, windowWidth);
  }
};

}  // namespace morvik
