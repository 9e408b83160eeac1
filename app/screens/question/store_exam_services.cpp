/*
 * Connects the exam screens to the running app. Most methods of StoreExamServices pass a question
 * on to the shared ApiProvider, while the opening methods turn a request into a route and push it
 * on the app's navigator. Screens reach all this through appExamServices(), which gives the
 * store-backed object unless another one has been set in its place.
 */
#include "store_exam_services.h"

#include "password_prompt.h"

#include "provider/api/api_provider.h"
#include "provider/exam.h"
#include "provider/learning/learning_engine.h"
#include "utils/exam_questions/exam_questions.h"
#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"

#include "models/core/mapped_feature.h"

#include "intl_localizations.h"

#include <QLoggingCategory>
#include <QVariantList>

// Debug messages stay off by default; info and above are logged unless the logging rules say
// otherwise.
Q_LOGGING_CATEGORY(lcExamScreens, "morvik.exam.screens", QtInfoMsg)

namespace morvik {
namespace {

ApiProvider& store() { return ApiProvider::instance(); }

}  // namespace

// Packs the request into the named properties of the screen. An empty session type and a missing
// retry id become invalid variants, so the screen can tell "not given" from an empty text or an id
// of 0. The exam models travel as pointers and have to stay valid for as long as the route is
// used.
PageRoute questionScreenRoute(const QuestionScreenRequest& request) {
  QVariantList examModelIds;
  for (const V2ExamModel* examModel : request.examModels) examModelIds << examModel->id;
  PageRoute route = materialPageRoute(
      QStringLiteral("QuestionScreen"),
      {{QStringLiteral("mode"), modeName(request.mode)},
       {QStringLiteral("questions"), QVariant::fromValue(request.questions)},
       {QStringLiteral("questionCount"), qsizetype(request.questions.size())},
       {QStringLiteral("examModels"), QVariant::fromValue(request.examModels)},
       {QStringLiteral("examModelIds"), examModelIds},
       {QStringLiteral("shuffle"), request.shuffle},
       {QStringLiteral("reorder"), request.reorder},
       {QStringLiteral("learningSessionType"),
        request.learningSessionType.isEmpty() ? QVariant() : QVariant(request.learningSessionType)},
       {QStringLiteral("currentTry"), request.currentTry},
       {QStringLiteral("retryLearningSession"),
        request.retryLearningSessionId ? QVariant(*request.retryLearningSessionId) : QVariant()}});
  route.kind = RouteKind::fullscreenDialog;
  return route;
}

// Each variant is fixed to hold a qint64. The overview gets ids where the question screen gets the
// questions themselves.
QVariantList questionIdList(const std::vector<V2Question*>& questions) {
  QVariantList ids;
  for (const V2Question* question : questions) ids.append(QVariant::fromValue<qint64>(question->id));
  return ids;
}

PageRoute questionOverviewRoute(const QString& title, const std::vector<V2Question*>& questions, bool showGradeCards,
                                const QString& heroTagPrefix) {
  return materialPageRoute(QStringLiteral("QuestionOverviewScreen"), {{QStringLiteral("title"), title},
                                                                      {QStringLiteral("questionIds"), questionIdList(questions)},
                                                                      {QStringLiteral("showGradeCards"), showGradeCards},
                                                                      {QStringLiteral("heroTagPrefix"), heroTagPrefix}});
}

const CatalogIndex& StoreExamServices::index() const { return store().questionCalculator().index(); }
const V2Language* StoreExamServices::language() const { return store().language(); }
// Null when the store has no student, so test the result before use.
const V2Student* StoreExamServices::student() const {
  const auto& student = store().student();
  return student ? &*student : nullptr;
}
const std::vector<V2Language>& StoreExamServices::languages() const { return store().languages(); }
const V2ExamComputer& StoreExamServices::examComputer() const { return store().examComputer(); }
bool StoreExamServices::stationMode() const { return Exam::activated(); }

qsizetype StoreExamServices::examModelQuestionCount(const V2ExamModel& examModel) const {
  return ListGrade::questionsCount(store().questionCalculator().getExamModelGrades(examModel));
}

qsizetype StoreExamServices::examModelUnansweredCount(const V2ExamModel& examModel) const {
  return qsizetype(store().questionCalculator().getExamModelUnansweredQuestions(examModel).size());
}

qsizetype StoreExamServices::questionAnswersAmount() const { return store().questionCalculator().questionAnswersAmount(); }

bool StoreExamServices::isFeedbackDialogEnabled() const {
  return store().isFeatureEnabled(MappedFeature::appFeedbackDialog);
}

ExamQuestionList StoreExamServices::draw(V2ExamModel& examModel) {
  // One generator for all draws, seeded from the clock at the first one. Seeding anew for each
  // draw could give two draws within the same clock tick the same questions.
  static Rng rng = Rng::fromClock();
  return ExamQuestions::calculateExamQuestions(examModel, index(), rng);
}

void StoreExamServices::openQuestionScreen(QuestionScreenRequest request) {
  NuvraApp::context().push(questionScreenRoute(request));
}

// Goes back to the first page of the holder's navigator, or of the root one when no holder is
// given, and then pushes on the root in both cases. With a separate holder, the root's own pages
// stay beneath the new screen.
void StoreExamServices::reopenQuestionScreen(QuestionScreenRequest request, Navigator* holder) {
  Navigator& root = NuvraApp::context();
  (holder ? *holder : root).popUntilFirst();
  root.push(questionScreenRoute(request));
}

void StoreExamServices::openFeedback() { AppNavigator::pushNamed(NavigationRoute::feedback); }

void StoreExamServices::setLocale(const QString& languageId) { IntlLocalizations::setLocale({languageId, {}, {}}); }

void StoreExamServices::askPassword(std::function<void()> onSuccess) {
  PasswordPrompt::instance().ask(std::move(onSuccess));
}

// Hands on the store's own task without awaiting it here; the result and any exception reach the
// caller's co_await.
QCoro::Task<bool> StoreExamServices::shouldShowFeedbackDialog() { return store().shouldShowFeedbackDialog(); }
bool StoreExamServices::isReviewDialogEnabled() const { return store().isReviewDialogEnabled(); }
QCoro::Task<> StoreExamServices::showReviewDialog() { return store().showReviewDialog(); }

namespace {
// Not owned: whoever sets it has to keep the object alive and set null again before destroying it.
ExamServices* replacedServices = nullptr;
}

// The replacement is looked up on each call, so a reference fetched earlier does not follow a
// later change. The store-backed object is created at the first call, even when a replacement is
// set.
ExamServices& appExamServices() {
  static StoreExamServices services;
  return replacedServices ? *replacedServices : services;
}

void setAppExamServices(ExamServices* services) { replacedServices = services; }

}  // namespace morvik
