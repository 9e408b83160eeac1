#pragma once
// The goal tab: the progress towards the goal with its emoji, and the goal card (the module
// word, the target date, one row per studied exam model). Rebuilt on every store change.

#include "goal_figures.h"
#include "goal_lists.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class GoalTabController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // The error screen's message instead of the content; empty when there is content.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(double progress READ progress NOTIFY changed)
  Q_PROPERTY(int wholeProgress READ wholeProgress NOTIFY changed)
  Q_PROPERTY(QString emoji READ emoji NOTIFY changed)
  // The German source text before the date, looked up by the view.
  Q_PROPERTY(QString moduleWord READ moduleWord NOTIFY changed)
  Q_PROPERTY(QString targetDate READ targetDate NOTIFY changed)
  // name, iconPath, amount, total (of "{amount} von {total} Fragen")
  Q_PROPERTY(morvik::GoalRowsModel* rows READ rows CONSTANT)
  Q_PROPERTY(qreal optimalMaxScreenWidth READ optimalMaxScreenWidth CONSTANT)

 public:
  explicit GoalTabController(QObject* parent = nullptr);
  explicit GoalTabController(ApiProvider& store, QObject* parent = nullptr);

  QString error() const { return error_; }
  double progress() const { return progress_; }
  int wholeProgress() const { return int(progress_); }
  QString emoji() const { return getEmojiForProgress(wholeProgress()); }
  QString moduleWord() const { return moduleWord_; }
  QString targetDate() const { return targetDate_; }
  GoalRowsModel* rows() { return &rows_; }
  static qreal optimalMaxScreenWidth();

  // The first visit marks "dialog_progress_screen"; nothing is shown.
  Q_INVOKABLE void markVisited();

 signals:
  void changed();

 private:
  void refresh();

  ApiProvider& store_;
  GoalProgressMemo memo_;
  QString error_;
  double progress_ = 0;
  QString moduleWord_;
  QString targetDate_;
  GoalRowsModel rows_;
};

}  // namespace morvik
