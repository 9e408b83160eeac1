/*
 * Answers the question screen from process-wide state: lookups read the ApiProvider singleton or
 * Exam, session and answer calls are passed on to the store as coroutines, and failures go out as
 * a signal of QuestionFailures. Screen changes work on two navigators, the root one and the
 * desktop one nested in the home page, if there is one. A guard installed through
 * guardBackRequests is swapped for an empty function before a root route is popped here. Callers
 * reach the object through appQuestionScreenServices, where a replacement can take its place.
 */
#include "store_question_screen_services.h"

#include "question_failures.h"

#include "provider/api/api_provider.h"
#include "provider/exam.h"
#include "provider/learning/learning_engine.h"
#include "utils/navigation/app_navigator.h"
#include "utils/networking/api_endpoint.h"
#include "utils/navigation/desktop_navigator_provider.h"
#include "utils/navigation/navigator.h"

#include "widgets/nuvra/request_failure_report.h"

#include "models/core/mapped_feature.h"

namespace morvik {
namespace {

// Fetched anew at each use, so constructing the services does not touch the store.
ApiProvider& store() { return ApiProvider::instance(); }

}  // namespace

StoreQuestionScreenServices::StoreQuestionScreenServices() : rng_(Rng::fromClock()) {}

// Ownership is shared: a caller holding the pointer keeps its index alive even if the calculator
// moves on to another one.
std::shared_ptr<const CatalogIndex> StoreQuestionScreenServices::catalogIndex() const {
  return store().questionCalculator().catalogIndex();
}
const std::vector<V2QuestionCatalog>& StoreQuestionScreenServices::catalogs() const {
  return store().questionCatalogs();
}
const V2Language* StoreQuestionScreenServices::language() const { return store().language(); }
// Null while the store has no student; otherwise a pointer to the store's object, not a copy, so
// fetch it again rather than keep it across store changes.
const V2Student* StoreQuestionScreenServices::student() const {
  const auto& student = store().student();
  return student ? &*student : nullptr;
}
const V2ExamComputer& StoreQuestionScreenServices::examComputer() const { return store().examComputer(); }
bool StoreQuestionScreenServices::stationMode() const { return Exam::activated(); }
QString StoreQuestionScreenServices::examCode() const { return Exam::code(); }
bool StoreQuestionScreenServices::hintsEnabled() const {
  return store().isFeatureEnabled(MappedFeature::questionViewHints);
}
bool StoreQuestionScreenServices::explanationsEnabled() const {
  return store().isFeatureEnabled(MappedFeature::questionViewExplanations);
}
bool StoreQuestionScreenServices::reachedLimitForQuestionInPeriod(qint64 questionId) const {
  return store().questionCalculator().reachedLimitForQuestionInPeriod(questionId);
}

// Only NotInitializedError becomes an empty string; any other exception goes on to the caller.
QString StoreQuestionScreenServices::apiBase() const {
  try {
    return net::apiEndpoint();
  } catch (const net::NotInitializedError&) {
    return {};  // the gallery: no back-end
  }
}

// These coroutines take bodies, ids and tokens by value: the copies live in the coroutine frame
// and outlast a suspension even when the caller's objects are gone. A failure of the awaited store
// call is rethrown at the caller's co_await; none of them calls reportFailure itself.
QCoro::Task<V2LearningSession> StoreQuestionScreenServices::postStudentSession(V2StudentLearningSessionPut body) {
  co_return co_await store().postV2StudentLearningSession(body);
}
QCoro::Task<> StoreQuestionScreenServices::finishStudentSession(QString sessionId,
                                                                V2StudentLearningSessionPatchEnd body) {
  co_await store().patchV2StudentLearningSessionFinish(sessionId, body);
}
QCoro::Task<V2LearningSession> StoreQuestionScreenServices::postExamComputerSession(
    V2ExamComputerLearningSessionPut body, QString token) {
  co_return co_await store().postV2ExamComputerLearningSession(body, token);
}
QCoro::Task<> StoreQuestionScreenServices::startExamComputerSession(QString sessionId,
                                                                    V2ExamComputerLearningSessionPatchStart body,
                                                                    QString token) {
  co_await store().patchV2ExamComputerStart(sessionId, body, token);
}
QCoro::Task<> StoreQuestionScreenServices::finishExamComputerSession(QString sessionId,
                                                                     V2ExamComputerLearningSessionPatchEnd body,
                                                                     QString token) {
  co_await store().patchV2ExamComputerFinish(sessionId, body, token);
}
QCoro::Task<> StoreQuestionScreenServices::deleteCurrentExamComputerSession(QString token) {
  co_await store().deleteV2ExamComputerCurrentLearningSession(token);
}
QCoro::Task<> StoreQuestionScreenServices::reloadOpenExamComputerSessions(QString token) {
  co_await store().getV2ExamComputerOpenLearningSessions(token);
}
QCoro::Task<> StoreQuestionScreenServices::postStudentAnswers(V2QuestionAnswersPost body) {
  co_await store().postV2StudentQuestionAnswers(body);
}
QCoro::Task<> StoreQuestionScreenServices::postExamComputerAnswer(V2QuestionAnswersPost body, QString token) {
  co_await store().postV2ExamComputerQuestionAnswer(body, token);
}
QCoro::Task<TextToSpeechPost> StoreQuestionScreenServices::textToSpeech(TextToSpeechPost body) {
  co_return co_await store().postTextToSpeech(body);
}

void StoreQuestionScreenServices::reportFailure(const std::exception& failure) {
  emit QuestionFailures::instance().failed(failureForQml(failure));
}

// With a filled nested navigator the result opens inside it and the question route is taken off
// the root; otherwise AppNavigator shows the result.
void StoreQuestionScreenServices::showResult(PageRoute result, int ownRouteId) {
  if (DesktopNavigatorProviderState* nested = HomePageScreen::desktopNavigatorProviderKey().currentState();
      nested && nested->depth() > 0) {
    nested->pushAndRemoveUntil(std::move(result), [](int) { return true; });
    Navigator& root = NuvraApp::context();
    // Pops only while the question screen is still the top route, so a route opened above it is
    // not closed by mistake.
    if (root.topRouteId() == ownRouteId) {
      root.setBackGuard(ownRouteId, {});
      root.pop();
    }
    // The route has been moved from by now, so the fallback below must not run.
    return;
  }
  AppNavigator::clearUntilFirstAndNavigate(std::move(result));
}

// The step count is fixed at the start, so the loop ends even if a pop does not lower the depth.
// From depth 4 it makes at most three pops and leaves the first route; at depth 1 it does nothing.
void StoreQuestionScreenServices::backToFirstRoute() {
  Navigator& root = NuvraApp::context();
  for (int steps = root.depth(); steps > 1 && root.depth() > 1; --steps) {
    if (const auto top = root.topRouteId()) root.setBackGuard(*top, {});
    root.pop();
  }
}

// Returns true for every back request, whatever onBack did. onBack must not be empty, as calling
// an empty std::function throws, and what it captures must live as long as the guard.
void StoreQuestionScreenServices::guardBackRequests(int routeId, std::function<void()> onBack) {
  NuvraApp::context().setBackGuard(routeId, [onBack = std::move(onBack)] {
    onBack();
    return true;
  });
}

namespace {
// Not owned: whoever sets it keeps the object alive until it is reset to null.
QuestionScreenServices* replacedServices = nullptr;
}

// The choice is made at each call, so a reference taken earlier does not follow a later
// replacement.
QuestionScreenServices& appQuestionScreenServices() {
  static StoreQuestionScreenServices services;
  return replacedServices ? *replacedServices : services;
}

void setAppQuestionScreenServices(QuestionScreenServices* services) { replacedServices = services; }

}  // namespace morvik
