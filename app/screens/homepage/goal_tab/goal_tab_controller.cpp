/*
 * Turns the store's student and goal into the values of the goal tab. The constructor connects to
 * the store and builds once itself, since the signal reports later changes only; after that
 * refresh() is the single place that fills the members the getters read.
 */
#include "goal_tab_controller.h"

#include "exam_model_info.h"

#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"
#include "utils/config/screen_size.h"
#include "text_formats.h"
#include "preference_keys.h"


#include "models/v2_language.h"

namespace morvik {

GoalTabController::GoalTabController(QObject* parent) : GoalTabController(ApiProvider::instance(), parent) {}

GoalTabController::GoalTabController(ApiProvider& store, QObject* parent)
    : QObject(parent), store_(store), rows_({"name", "iconPath", "amount", "total"}) {
  connect(&store_, &ApiProviderBase::changed, this, &GoalTabController::refresh);
  refresh();
}

qreal GoalTabController::optimalMaxScreenWidth() { return morvik::optimalMaxScreenWidth(); }

void GoalTabController::refresh() {
  const std::optional<V2Student>& student = store_.student();
  error_ = goalTabError(student ? &*student : nullptr);
  std::vector<GoalRowsModel::Row> rows;
  // An empty error means goalTabError() found a student, so student can be dereferenced here. The
  // goal may still be absent, which leaves the list empty.
  if (error_.isEmpty() && student->goal) {
    const V2Goal& goal = *student->goal;
    LearningEngine& engine = store_.questionCalculator();
    // The memo lives as long as the controller, so a store change that leaves its inputs alone
    // reuses the last total.
    progress_ = memo_.progress(engine, goal);
    moduleWord_ = moduleWordSource(goal);
    const V2Language* language = store_.language();
    // Without a language in the store the date follows the system's default locale.
    targetDate_ = formatDateToLocalString(goal.targetDate, language ? language->id : QLocale().name());
    for (const GoalCardRow& row : goalCardRows(engine, goal)) {
      const ExamModelInfo info = additionalInfo(*row.examModel);
      rows.push_back({info.description, info.iconPath, qint64(row.amount), qint64(row.total)});
    }
  }
  // Also reached on an error, so rows from an earlier build do not remain.
  rows_.setRows(std::move(rows));
  emit changed();
}

void GoalTabController::markVisited() {
  storage::Preferences::dialogProgressScreen().openIfUnseen([]() -> QCoro::Task<> { co_return; });
}

}  // namespace morvik

#include "moc_goal_tab_controller.cpp"
