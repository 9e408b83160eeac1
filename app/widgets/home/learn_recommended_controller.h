#pragma once
// The recommended-practice card with its daily workload card: the figures towards the goal,
// the chosen difficulties and amount, and the start. Rebuilt on every store change; the
// figures themselves are memoised by the engine.

#include "action_controller.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;
class Navigator;

class LearnRecommendedController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  // Sets the defaults when it is first given; later changes keep the learner's choices.
  Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY choiceChanged)
  Q_PROPERTY(bool withLearnReminder MEMBER withLearnReminder_ NOTIFY choiceChanged)
  Q_PROPERTY(QList<int> difficulties READ difficulties WRITE setDifficulties NOTIFY choiceChanged)
  Q_PROPERTY(int amount READ amount WRITE setAmount NOTIFY choiceChanged)

  // The error card's message instead of the content; empty when there is content.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  // Whether the goal lies ahead with a studied module; otherwise the no-goal text shows.
  Q_PROPERTY(bool goalActive READ goalActive NOTIFY changed)
  Q_PROPERTY(int madeAnswers READ madeAnswers NOTIFY changed)
  Q_PROPERTY(int requiredAnswers READ requiredAnswers NOTIFY changed)
  // made / required for the bar; 0 when that is not a number.
  Q_PROPERTY(double fraction READ fraction NOTIFY changed)
  Q_PROPERTY(QString targetDate READ targetDate NOTIFY changed)
  Q_PROPERTY(int reminderCount READ reminderCount NOTIFY changed)

 public:
  explicit LearnRecommendedController(QObject* parent = nullptr);
  LearnRecommendedController(ApiProvider& store, Navigator& navigator, QObject* parent = nullptr);

  int progress() const { return progress_; }
  void setProgress(int progress);
  QList<int> difficulties() const { return difficulties_; }
  void setDifficulties(const QList<int>& difficulties);
  int amount() const { return amount_; }
  void setAmount(int amount);

  QString error() const { return error_; }
  bool goalActive() const { return goalActive_; }
  int madeAnswers() const { return madeAnswers_; }
  int requiredAnswers() const { return requiredAnswers_; }
  double fraction() const;
  QString targetDate() const { return targetDate_; }
  int reminderCount() const { return reminderCount_; }

  // Starts the practice with the chosen difficulties and amount.
  Q_INVOKABLE void learn();

 signals:
  void changed();
  void choiceChanged();
  // Nothing opened: the information dialog to show.
  void infoRequested(const QString& title, const QString& text);

 private:
  void refresh();

  ApiProvider& store_;
  Navigator& navigator_;
  bool defaultsSet_ = false;
  int progress_ = 0;
  bool withLearnReminder_ = false;
  QList<int> difficulties_;
  int amount_ = 10;
  QString error_;
  bool goalActive_ = false;
  int madeAnswers_ = 0;
  int requiredAnswers_ = 0;
  QString targetDate_;
  int reminderCount_ = 0;
};

}  // namespace morvik
