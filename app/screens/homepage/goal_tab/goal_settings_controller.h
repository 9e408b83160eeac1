#pragma once
// The goal settings: every control changes the learner's goal held by the store in place and
// starts a save at once (see GoalSaver); there is no save button and nothing is disabled.

#include "goal_figures.h"
#include "goal_lists.h"
#include "goal_saver.h"

#include "widgets/nuvra/action_controller.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class GoalSettingsController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool hasLearner READ hasLearner NOTIFY changed)
  Q_PROPERTY(QString targetDate READ targetDate NOTIFY changed)
  Q_PROPERTY(int requiredAnswers READ requiredAnswers NOTIFY changed)
  Q_PROPERTY(QString percentageText READ percentageText NOTIFY changed)
  Q_PROPERTY(double percentage READ percentage NOTIFY changed)
  Q_PROPERTY(double minimumPercentage READ minimumPercentage NOTIFY changed)
  Q_PROPERTY(QString minimumText READ minimumText NOTIFY changed)
  // The calendar's days, each { year, month (0 for January), day }.
  Q_PROPERTY(QVariantMap firstDay READ firstDay NOTIFY changed)
  Q_PROPERTY(QVariantMap lastDay READ lastDay NOTIFY changed)
  Q_PROPERTY(QVariantMap shownDay READ shownDay NOTIFY changed)
  Q_PROPERTY(QVariantMap targetDay READ targetDay NOTIFY changed)
  // examModelId, name, percentage, questions (of "{one}% von {two} Fragen"), studying
  Q_PROPERTY(morvik::GoalRowsModel* modules READ modules CONSTANT)
  // weekday, letter, selected
  Q_PROPERTY(morvik::GoalRowsModel* weekdays READ weekdays CONSTANT)
  // Bumped by every local change, so the page shows it at once.
  Q_PROPERTY(int changeCounter READ changeCounter NOTIFY changed)
  // A save is running (the controls stay enabled meanwhile).
  Q_PROPERTY(bool saving READ saving NOTIFY changed)

 public:
  explicit GoalSettingsController(QObject* parent = nullptr);
  // send: the PATCH of the goal (the store's by default).
  GoalSettingsController(ApiProvider& store, std::function<QCoro::Task<>(V2StudentGoalPatch)> send,
                         QObject* parent = nullptr);

  bool hasLearner() const;
  QString targetDate() const { return targetDate_; }
  int requiredAnswers() const { return requiredAnswers_; }
  QString percentageText() const;
  double percentage() const;
  double minimumPercentage() const;
  QString minimumText() const;
  const TargetDayBounds& bounds() const { return bounds_; }
  QVariantMap firstDay() const { return dayOf(bounds_.first); }
  QVariantMap lastDay() const { return dayOf(bounds_.last); }
  QVariantMap shownDay() const { return dayOf(bounds_.shown); }
  QVariantMap targetDay() const;
  GoalRowsModel* modules() { return &modules_; }
  GoalRowsModel* weekdays() { return &weekdays_; }
  int changeCounter() const { return changeCounter_; }
  bool saving() const { return saver_.saving(); }

  Q_INVOKABLE void setPercentage(double percentage);
  void setTargetDay(QDate day);
  // month: 0 for January, as the calendar counts.
  Q_INVOKABLE void setTargetDay(int year, int month, int day) { setTargetDay(QDate(year, month + 1, day)); }
  Q_INVOKABLE void setStudying(qint64 examModelId, bool studying);
  Q_INVOKABLE void toggleWeekday(const QString& weekday);
  Q_INVOKABLE double chipSize(double width, int count) const;
  // The first visit marks "dialog_goal_settings"; nothing is shown.
  Q_INVOKABLE void markVisited();

 signals:
  void changed();

 private:
  void refresh();
  // After a handler's change: the page shows it, then the goal is stored.
  void changedLocally();

  ApiProvider& store_;
  GoalSaver saver_;
  QString targetDate_;
  int requiredAnswers_ = 0;
  static QVariantMap dayOf(QDate day);

  TargetDayBounds bounds_;
  QStringList selectedWeekdays_;  // of the last build
  int changeCounter_ = 0;
  GoalRowsModel modules_;
  GoalRowsModel weekdays_;
};

}  // namespace morvik
