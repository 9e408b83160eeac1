/*
 * Plays the server and the navigator for the question screen: getters read public fields set by
 * the test, and each request or navigation is logged as a text with its JSON body. Switches make
 * the session, delete and speech requests throw, and a delay can hold back the learner's answers.
 * The two callbacks a screen may wait for, a back request and a delivery, are thus under the
 * test's control. The catalogue and its list of catalogs have to be set before catalogs() is
 * called.
 */
#pragma once
// Question-screen services that answer at once and record every request and navigation.

#include "question_screen_services.h"

#include <QCoroTimer>
#include <nlohmann/json.hpp>

#include <chrono>

#include <stdexcept>
#include <string>
#include <vector>

namespace morvik::test {

class FakeQuestionScreenServices : public QuestionScreenServices {
 public:
  std::shared_ptr<const CatalogIndex> catalogIndex() const override { return catalogue; }
  const std::vector<V2QuestionCatalog>& catalogs() const override { return *catalogue->catalogs; }
  const V2Language* language() const override { return hasLanguage ? &german : nullptr; }
  const V2Student* student() const override { return learner ? &*learner : nullptr; }
  const V2ExamComputer& examComputer() const override { return computer; }
  bool stationMode() const override { return station; }
  QString examCode() const override { return QStringLiteral("token"); }
  bool hintsEnabled() const override { return hints; }
  bool explanationsEnabled() const override { return explanations; }
  // Limits a single question at a time; the default of -1 leaves questions with ordinary
  // non-negative ids unlimited.
  bool reachedLimitForQuestionInPeriod(qint64 questionId) const override { return questionId == limitedQuestion; }
  // Returned by reference, so successive draws go on from the state of the one generator kept
  // here.
  Rng& random() override { return rng; }
  QString apiBase() const override { return QStringLiteral("http://127.0.0.1:1/"); }

  // Logged before the failure is thrown, so a refused request still shows up in the events. The
  // exception is held in the task and reaches the caller when it awaits the result.
  QCoro::Task<V2LearningSession> postStudentSession(V2StudentLearningSessionPut body) override {
    log("POST student session", body.toJson());
    if (failSession) throw std::runtime_error("session refused");
    co_return session();
  }
  QCoro::Task<> finishStudentSession(QString sessionId, V2StudentLearningSessionPatchEnd body) override {
    log("PATCH student finish " + sessionId.toStdString(), body.toJson());
    co_return;
  }
  QCoro::Task<V2LearningSession> postExamComputerSession(V2ExamComputerLearningSessionPut body, QString) override {
    log("POST station session", body.toJson());
    if (failSession) throw std::runtime_error("session refused");
    co_return session();
  }
  QCoro::Task<> startExamComputerSession(QString sessionId, V2ExamComputerLearningSessionPatchStart body,
                                         QString) override {
    log("PATCH station start " + sessionId.toStdString(), body.toJson());
    co_return;
  }
  QCoro::Task<> finishExamComputerSession(QString sessionId, V2ExamComputerLearningSessionPatchEnd body,
                                          QString) override {
    log("PATCH station finish " + sessionId.toStdString(), body.toJson());
    co_return;
  }
  QCoro::Task<> deleteCurrentExamComputerSession(QString) override {
    log("DELETE station session", {});
    if (failDelete) throw std::runtime_error("delete refused");
    co_return;
  }
  QCoro::Task<> reloadOpenExamComputerSessions(QString) override {
    log("GET open sessions", {});
    co_return;
  }
  // The event marks the start and the counter the end: during the delay "POST answers" is already
  // logged while answersDelivered is still unchanged. That gap lets a test see whether the screen
  // waits for the delivery. This object has to outlive the delay, as the counter is touched
  // afterwards.
  QCoro::Task<> postStudentAnswers(V2QuestionAnswersPost body) override {
    log("POST answers", body.toJson());
    if (answersDelay.count() > 0) co_await QCoro::sleepFor(answersDelay);
    ++answersDelivered;
  }
  QCoro::Task<> postExamComputerAnswer(V2QuestionAnswersPost body, QString) override {
    log("POST station answer", body.toJson());
    co_return;
  }
  // The reply's values are the prepared ones, whatever was asked for; a test that needs one per
  // text has to fill in as many.
  QCoro::Task<TextToSpeechPost> textToSpeech(TextToSpeechPost body) override {
    log("POST tts", body.toJson());
    if (failTts) throw std::runtime_error("no speech");
    TextToSpeechPost answer;
    answer.values = ttsUrls;
    co_return answer;
  }
  // Only the message is kept, so a refused session reported here reads "failure session refused".
  void reportFailure(const std::exception& failure) override { log(std::string("failure ") + failure.what(), {}); }
  void showResult(PageRoute result, int ownRouteId) override {
    log("result " + std::to_string(ownRouteId), {});
    results.push_back(std::move(result));
  }
  void backToFirstRoute() override { log("first route", {}); }
  // Stores the callback for the test to call as if the user went back. A later guard replaces it,
  // whichever route it is for.
  void guardBackRequests(int routeId, std::function<void()> onBack) override {
    log("guard " + std::to_string(routeId), {});
    back = std::move(onBack);
  }

  // Every session has the same id, so finishing one is logged as "PATCH student finish s1".
  V2LearningSession session() const {
    V2LearningSession value;
    value.id = QStringLiteral("s1");
    return value;
  }
  // The only place that adds to the two lists, one entry to each, which keeps an event and its
  // body at the same index. Calls without a body store a null JSON value.
  void log(std::string what, nlohmann::ordered_json body) {
    events.push_back(what);
    bodies.push_back(std::move(body));
  }
  // The bodies of the requests whose event starts with `prefix`.
  std::vector<nlohmann::ordered_json> sent(const std::string& prefix) const {
    // The prefix has to be long enough to tell requests apart: "POST station" collects both the
    // station's sessions and its answers, "POST station answer" only the latter. An empty prefix
    // returns every body, null ones included.
    std::vector<nlohmann::ordered_json> found;
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i].rfind(prefix, 0) == 0) found.push_back(bodies[i]);
    return found;
  }

  std::shared_ptr<const CatalogIndex> catalogue;
  V2Language german;
  bool hasLanguage = true;
  std::optional<V2Student> learner;
  V2ExamComputer computer;
  bool station = false;
  bool hints = false;
  bool explanations = false;
  bool failSession = false;
  bool failDelete = false;
  bool failTts = false;
  qint64 limitedQuestion = -1;
  QStringList ttsUrls;
  // How long the answers' POST takes, and how many have arrived.
  std::chrono::milliseconds answersDelay{0};
  int answersDelivered = 0;
  Rng rng{7};

  std::vector<std::string> events;  // requests and navigation, in order
  std::vector<nlohmann::ordered_json> bodies;  // one per event
  std::vector<PageRoute> results;
  std::function<void()> back;
};

}  // namespace morvik::test
