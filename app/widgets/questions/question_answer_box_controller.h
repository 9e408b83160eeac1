/*
 * Keeps the inputs of one answer box as properties and derives its colours and pressability from
 * them. The view sets the inputs and hands in pointer and tap events; pressed comes back when one
 * counts. Inputs and derived values share one change signal, so a change of one input makes
 * bindings read all derived values again.
 */
#pragma once
// The answer box's colours and presses for its view.

#include "answer_box_press_filter.h"
#include "answer_box_style.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class QuestionAnswerBoxController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool revealed MEMBER revealed_ NOTIFY inputsChanged)
  Q_PROPERTY(bool correct MEMBER correct_ NOTIFY inputsChanged)
  Q_PROPERTY(bool selected MEMBER selected_ NOTIFY inputsChanged)
  Q_PROPERTY(bool light MEMBER light_ NOTIFY inputsChanged)
  Q_PROPERTY(bool enabled MEMBER enabled_ NOTIFY inputsChanged)
  Q_PROPERTY(QColor cardColor MEMBER cardColor_ NOTIFY inputsChanged)
  Q_PROPERTY(QColor primaryColor MEMBER primaryColor_ NOTIFY inputsChanged)
  Q_PROPERTY(QColor defaultTextColor MEMBER defaultTextColor_ NOTIFY inputsChanged)

  Q_PROPERTY(bool pressable READ pressable NOTIFY inputsChanged)
  Q_PROPERTY(QColor background READ background NOTIFY inputsChanged)
  Q_PROPERTY(QColor border READ border NOTIFY inputsChanged)
  Q_PROPERTY(QColor foreground READ foreground NOTIFY inputsChanged)
  Q_PROPERTY(QColor secondaryTextColor READ secondaryTextColor NOTIFY inputsChanged)

 public:
  explicit QuestionAnswerBoxController(QObject* parent = nullptr);
  // An empty clock leaves the filter on its steady clock.
  QuestionAnswerBoxController(AnswerBoxPressFilter::Clock clock, QObject* parent = nullptr);

  // Once the solution shows, presses are refused even on an enabled box.
  bool pressable() const { return !revealed_ && enabled_; }
  // Each colour getter works out the whole style afresh, so no stored colour can fall behind the
  // inputs.
  QColor background() const { return style().background; }
  QColor border() const { return style().border; }
  QColor foreground() const { return style().foreground; }
  QColor secondaryTextColor() const { return style().secondaryText; }

  Q_INVOKABLE void pointerDown(qreal y) { filter_.pointerDown(y); }
  Q_INVOKABLE void pointerMoved(qreal y) { filter_.pointerMoved(y); }
  // Needs a pointerDown before it; without one the release does not count.
  Q_INVOKABLE void pointerUp(qreal y);
  Q_INVOKABLE void pointerCancelled() { filter_.pointerCancelled(); }
  Q_INVOKABLE void tapped();

 signals:
  // The MEMBER properties emit this only when the written value differs from the old one.
  void inputsChanged();
  void pressed();

 private:
  AnswerBoxStyle style() const;

  // Shared by pointer and tap, since the debounce works only if both go through the same filter.
  AnswerBoxPressFilter filter_;
  bool revealed_ = false;
  bool correct_ = false;
  bool selected_ = false;
  bool light_ = true;
  bool enabled_ = true;
  QColor cardColor_;
  QColor primaryColor_;
  QColor defaultTextColor_;
};

}  // namespace morvik
