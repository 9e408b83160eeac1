/*
 * Turns the store's student, goal and notifications into figures for QML and holds the learner's
 * choices beside them. The two sides are kept apart: refresh() recomputes the figures on each
 * store change and emits changed(), while the setters touch only the choices and emit
 * choiceChanged(). learn() reads the choices as they stand at that moment.
 */
#include "learn_recommended_controller.h"

#include "recommended_practice.h"

#include "home_start_actions.h"

#include "parsed_remote_message.h"
#include "provider/api/api_provider.h"
#include "provider/learning/daily_workload.h"
#include "provider/learning/learning_engine.h"
#include "root_navigator.h"
#include "text_formats.h"

#include "models/v2_driving_school.h"
#include "models/v2_goal.h"
#include "models/v2_language.h"
#include "models/v2_student.h"

#include <algorithm>
#include <cmath>

namespace morvik {

LearnRecommendedController::LearnRecommendedController(QObject* parent)
    : LearnRecommendedController(ApiProvider::instance(), rootNavigator(), parent) {}

LearnRecommendedController::LearnRecommendedController(ApiProvider& store, Navigator& navigator, QObject* parent)
    : ActionController(parent), store_(store), navigator_(navigator) {
  connect(&store_, &ApiProviderBase::changed, this, &LearnRecommendedController::refresh);
  difficulties_ = defaultDifficulties(0);
  // Fills the figures from what the store holds already, without waiting for its first signal.
  refresh();
}

void LearnRecommendedController::setProgress(int progress) {
  // The first call goes through even with 0, the initial value, because the defaults still have to
  // be derived from it. Later calls change progress_ alone.
  if (defaultsSet_ && progress == progress_) return;
  progress_ = progress;
  if (!defaultsSet_) {
    defaultsSet_ = true;
    difficulties_ = defaultDifficulties(progress);
    amount_ = defaultRecommendedAmount(progress);
  }
  emit choiceChanged();
}

void LearnRecommendedController::setDifficulties(const QList<int>& difficulties) {
  if (difficulties == difficulties_) return;
  difficulties_ = difficulties;
  emit choiceChanged();
}

void LearnRecommendedController::setAmount(int amount) {
  if (amount == amount_) return;
  amount_ = amount;
  emit choiceChanged();
}

double LearnRecommendedController::fraction() const {
  // Divided as doubles, so 3 of 12 gives 0.25, and a required count of 0 gives NaN or infinity,
  // which becomes 0, where integers would divide by zero. There is no upper limit: 15 of 10 gives
  // 1.5.
  const double fraction = double(madeAnswers_) / double(requiredAnswers_);
  return std::isfinite(fraction) ? fraction : 0.0;
}

void LearnRecommendedController::refresh() {
  const std::optional<V2Student>& student = store_.student();
  error_ = student ? QString() : QStringLiteral("student is null");
  goalActive_ = false;
  // Reset first, so that a goal that has gone leaves no old figures behind.
  madeAnswers_ = requiredAnswers_ = 0;
  targetDate_.clear();
  if (student && student->goal) {
    const V2Goal& goal = *student->goal;
    const LearningEngine& engine = store_.questionCalculator();
    const bool studying = std::any_of(goal.examModelSettings.begin(), goal.examModelSettings.end(),
                                      [](const V2GoalExamModelSetting& setting) { return setting.currentlyStudying; });
    goalActive_ = studying && !isPastOrToday(goal.targetDate, engine.now());
    madeAnswers_ = engine.todayMadeAnswers(goal.examModelSettings);
    // Without a driving school or its algorithm the required count stays 0, and fraction() then
    // returns 0.
    if (student->drivingSchool && student->drivingSchool->learningAlgorithm)
      requiredAnswers_ = engine.todayRequiredAnswers(*student->drivingSchool->learningAlgorithm, goal.examModelSettings,
                                                     goal.targetDate, goal.percentage);
    // With no language in the store, the date follows the default locale.
    const V2Language* language = store_.language();
    targetDate_ = formatDateToLocalString(goal.targetDate, language ? language->id : QLocale().name());
  }
  const QString reminder = push::wireName(push::ParsedRemoteMessageTopic::learnReminder);
  reminderCount_ = int(std::count_if(store_.notifications().begin(), store_.notifications().end(),
                                     [&](const V2Notification& n) { return n.notificationTopic == reminder; }));
  emit changed();
}

void LearnRecommendedController::learn() {
  const std::optional<RecommendedInfo> info =
      learnRecommended(store_, navigator_, withLearnReminder_, difficulties_, amount_);
  if (info) emit infoRequested(info->title, info->text);
}

}  // namespace morvik

#include "moc_learn_recommended_controller.cpp"
