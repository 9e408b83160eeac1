/*
 * Lets the settings page edit the goal inside the store and mirrors the result back to it. A
 * setter writes to the goal from editableGoal() and ends in changedLocally(), which rebuilds the
 * shown values through refresh() and then hands over to the saver. A change of the store enters
 * through refresh() alone, so it updates the page without sending anything.
 */
#include "goal_settings_controller.h"

#include "exam_model_info.h"
#include "goal_figures.h"

#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"

#include "preference_keys.h"
#include "text_formats.h"

#include "models/learning/goal_patch.h"
#include "models/v2_driving_school.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_weekday.h"
#include "widgets/nuvra/late_failures.h"

#include <QPointer>
#include <QDateTime>
#include <QTime>

namespace morvik {

namespace {

// Takes a fraction of 1 and drops what is left below a whole percent: 0.905 reads "90%".
QString percentText(double fraction) { return QString::number(int(fraction * 100)) + u'%'; }

}  // namespace

GoalSettingsController::GoalSettingsController(QObject* parent)
    : GoalSettingsController(
          ApiProvider::instance(),
          [](V2StudentGoalPatch body) -> QCoro::Task<> { co_await ApiProvider::instance().patchV2StudentGoal(body); },
          parent) {}

// The saver's callbacks may run after this controller is gone. They therefore capture the store by
// reference, which must outlive a running save, and the controller through a QPointer that turns
// null when it is destroyed.
GoalSettingsController::GoalSettingsController(ApiProvider& store,
                                               std::function<QCoro::Task<>(V2StudentGoalPatch)> send, QObject* parent)
    : ActionController(parent),
      store_(store),
      saver_({[&store]() -> const V2Goal* { return store.editableGoal(); }, std::move(send),
              [self = QPointer<GoalSettingsController>(this)](const std::exception& failure) {
                // The save outlives its page: a failure after it closed still reaches the dialog.
                if (self) {
                  self->reportFailure(failure, "storing the goal");
                } else {
                  LateFailures::instance().report(failure);
                }
              }}),
      modules_({"examModelId", "name", "percentage", "questions", "studying"}),
      weekdays_({"weekday", "letter", "selected"}) {
  connect(&store_, &ApiProviderBase::changed, this, &GoalSettingsController::refresh);
  refresh();
}

bool GoalSettingsController::hasLearner() const { return store_.student() && store_.student()->goal; }

double GoalSettingsController::percentage() const {
  const V2Goal* goal = store_.student() ? store_.student()->goal.get() : nullptr;
  return goal ? goal->percentage : 0;
}

QString GoalSettingsController::percentageText() const { return percentText(percentage()); }

double GoalSettingsController::minimumPercentage() const {
  // Turns the optional student into the pointer minimumGoalPercentage() expects, null when there
  // is none, which gives its default.
  return minimumGoalPercentage(store_.student() ? &*store_.student() : nullptr);
}

QString GoalSettingsController::minimumText() const { return percentText(minimumPercentage()); }

// The calendar counts months from 0, so 15 March becomes month 2; the invokable setTargetDay()
// adds the 1 back.
QVariantMap GoalSettingsController::dayOf(QDate day) {
  return {{QStringLiteral("year"), day.year()}, {QStringLiteral("month"), day.month() - 1},
          {QStringLiteral("day"), day.day()}};
}

QVariantMap GoalSettingsController::targetDay() const {
  const V2Goal* goal = store_.student() ? store_.student()->goal.get() : nullptr;
  return goal ? dayOf(QDateTime::fromMSecsSinceEpoch(goal->targetDate.millisecondsSinceEpoch()).date()) : QVariantMap();
}

// Without a goal both lists are emptied and the weekday selection is cleared, while the date text,
// the required answers and the bounds keep their last values.
void GoalSettingsController::refresh() {
  const V2Goal* goal = store_.editableGoal();
  std::vector<GoalRowsModel::Row> modules;
  std::vector<GoalRowsModel::Row> weekdays;
  selectedWeekdays_.clear();
  if (goal) {
    // Relies on the store having a student whenever editableGoal() returns a goal.
    const V2Student& student = *store_.student();
    LearningEngine& engine = store_.questionCalculator();
    targetDate_ = formatDateToLocalString(goal->targetDate, student.languageID);
    requiredAnswers_ = student.drivingSchool && student.drivingSchool->learningAlgorithm
                           ? engine.todayRequiredAnswers(*student.drivingSchool->learningAlgorithm,
                                                         goal->examModelSettings, goal->targetDate, goal->percentage)
                           : 0;
    bounds_ = targetDayBounds(engine.now(), goal->targetDate);
    // Built by the same function as the request body, so the switches and chips show the selection
    // a save would send.
    const V2StudentGoalPatch chosen = goalPatchFrom(*goal);
    selectedWeekdays_ = chosen.selectedNotificationWeekdays;
    // Goes through the engine's whole list, not just the studied models, so that a module can also
    // be switched on.
    for (V2ExamModel* model : engine.examModels()) {
      const ModulePercentage figures = modulePercentage(engine, *model);
      modules.push_back({model->id, additionalInfo(*model).description, figures.percentage, qint64(figures.questions),
                         chosen.currentlyStudyingExamModelIDs.contains(model->id)});
    }
    for (const V2Weekday& day : goal->notificationWeekdays)
      weekdays.push_back({day.weekday, day.designation.toString().left(1), selectedWeekdays_.contains(day.weekday)});
  }
  // The rows are replaced before changed() is emitted, so a handler of the signal finds lists and
  // properties from the same build.
  modules_.setRows(std::move(modules));
  weekdays_.setRows(std::move(weekdays));
  emit changed();
}

void GoalSettingsController::changedLocally() {
  // Raised before refresh(), whose changed() signal makes the page read the counter. The save
  // comes last and reads the goal the setter has already altered.
  ++changeCounter_;
  refresh();
  saver_.saveUserData();
}

// The percentage is a fraction like minimumPercentage(), 0.9 for 90%, and is stored as given.
void GoalSettingsController::setPercentage(double percentage) {
  V2Goal* goal = store_.editableGoal();
  if (!goal) return;
  goal->percentage = percentage;
  changedLocally();
}

void GoalSettingsController::setTargetDay(QDate day) {
  V2Goal* goal = store_.editableGoal();
  // A day that does not exist, such as 31 February, makes an invalid QDate and is dropped without
  // a save.
  if (!goal || !day.isValid()) return;
  // The target is stored as local midnight at the start of the chosen day.
  goal->targetDate = DateTime::fromQDateTime(QDateTime(day, QTime(0, 0)));
  changedLocally();
}

void GoalSettingsController::setStudying(qint64 examModelId, bool studying) {
  V2Goal* goal = store_.editableGoal();
  if (!goal) return;
  // Iterates by reference because the setting is changed inside the store's goal; a copy would
  // lose the change.
  for (V2GoalExamModelSetting& setting : goal->examModelSettings) {
    if (setting.examModelID == examModelId) {
      setting.currentlyStudying = studying;
      break;
    }
  }
  // Sent also when no setting matched: the switch then stays as it was.
  changedLocally();
}

void GoalSettingsController::toggleWeekday(const QString& weekday) {
  V2Goal* goal = store_.editableGoal();
  if (!goal) return;
  // Toggles against the selection the page last showed, not against day.selected. changedLocally()
  // rebuilds that selection, so the next toggle starts from this one's result.
  const bool wasSelected = selectedWeekdays_.contains(weekday);
  for (V2Weekday& day : goal->notificationWeekdays) {
    if (day.weekday == weekday) {
      day.selected = !wasSelected;
      break;
    }
  }
  changedLocally();
}

double GoalSettingsController::chipSize(double width, int count) const { return weekdayChipSize(width, count); }

void GoalSettingsController::markVisited() {
  // The opener must return a task; the bare co_return makes the lambda a coroutine that ends at
  // once.
  storage::Preferences::dialogGoalSettings().openIfUnseen([]() -> QCoro::Task<> { co_return; });
}

}  // namespace morvik

#include "moc_goal_settings_controller.cpp"
