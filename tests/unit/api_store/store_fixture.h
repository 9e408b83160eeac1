#pragma once
// A store over a fake back-end on 127.0.0.1, with recording neighbours, a preference store in
// a temporary folder, the localisation in the test's hands and every notification recorded.

#include "fake_account_service.h"
#include "fake_backend.h"
#include "memory_credential_protector.h"
#include "provider/api/account_traces.h"
#include "provider/api/api_provider.h"
#include "provider/api/exam_password_verifier.h"
#include "provider/api/logbook_kilometers.h"
#include "provider/api/question_image_precacher.h"
#include "provider/learning/learning_engine.h"
#include "run_task.h"

#include "api_endpoint.h"
#include "http_client_setup.h"
#include "intl_localizations.h"
#include "notifications_service.h"
#include "offline_req_queue.h"
#include "persistent_preference_backend.h"
#include "preference_keys.h"

#include <gtest/gtest.h>

#include <qcorotimer.h>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

namespace morvik::test {

// The engine's indexing as the process has it; recomputation is held until the test releases
// it, so that what happens meanwhile can be seen.
class RecordingCalculator : public LearningEngine {
 public:
  QCoro::Task<> updateQuestionAnswers() override {
    ++recomputations;
    while (holdRecomputation) co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    ++finishedRecomputations;
  }
  void updateQuestionAnswersPost(const V2QuestionAnswersPost& answers) override {
    if (answersOutOfRange) throw std::range_error("answer index out of range");
    LearningEngine::updateQuestionAnswersPost(answers);
    ++answerPosts;
  }

  bool holdRecomputation = false;
  bool answersOutOfRange = false;
  int recomputations = 0;
  int finishedRecomputations = 0;
  int answerPosts = 0;
};

class RecordingPrecacher : public QuestionImagePrecacher {
 public:
  void cacheQuestionImages(std::shared_ptr<const QuestionCatalogSet> catalogs,
                           std::vector<const V2Question*> questions) override {
    handedOver.push_back(questions.size());
    lastCatalogs = std::move(catalogs);
  }
  std::vector<size_t> handedOver;
  std::shared_ptr<const QuestionCatalogSet> lastCatalogs;
};

class RecordingPasswordVerifier : public ExamPasswordVerifier {
 public:
  void setPassword(QString password) override { passwords << password; }
  QStringList passwords;
};

class RecordingAccountTraces : public AccountTraces {
 public:
  QCoro::Task<QString> currentFingerprint() override {
    events << QStringLiteral("fingerprint");
    co_return QStringLiteral("account-1");
  }
  QCoro::Task<> forget(QString fingerprint) override {
    events << QStringLiteral("forget ") + fingerprint;
    co_return;
  }
  QCoro::Task<> withdrawQueuedWrite(QString requestId) override {
    events << QStringLiteral("withdraw");
    if (queue) co_await queue->removeRequest(std::move(requestId));
  }
  QCoro::Task<bool> amendQueuedWrite(QString requestId, net::Json body) override {
    events << QStringLiteral("amend");
    if (!queue) co_return false;
    const bool replaced = co_await queue->replaceBody(std::move(requestId), std::move(body));
    co_return replaced;
  }
  std::shared_ptr<net::OfflineReqQueue> queue;
  QStringList events;
};

class RecordingEraser : public push::NotificationEraser {
 public:
  void withdraw(const QString& tag) override { tags << tag; }
  QStringList tags;
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A route answering with JSON text.
  void answer(const QByteArray& method, const QString& path, const QByteArray& json, int status = 200);
  // Requests the store sent, as "METHOD /path".
  QStringList sent() const;
  // Runs the store's operation; the limit is short since everything is local.
  template <class T>
  T run(QCoro::Task<T> task) {
    return runTask(std::move(task), std::chrono::seconds(5));
  }
  // Spins the event loop until the condition holds (or a few seconds have passed).
  void waitUntil(const std::function<bool()>& condition);
  void setAppLanguage(const QString& code) { IntlLocalizations::setLocale({code, {}, {}}); }

  // Loads the learner of the JSON text through the store.
  void loadStudent(const QByteArray& json);
  // Loads languages of the given ids, in that order, through the store.
  void loadLanguages(const std::vector<const char*>& ids);

  FakeBackend backend;
  QTemporaryDir folder;
  std::shared_ptr<MemoryCredentialProtector> credentials = std::make_shared<MemoryCredentialProtector>();
  std::shared_ptr<RecordingEraser> eraser = std::make_shared<RecordingEraser>();
  net::HttpClientSetup setup;
  std::unique_ptr<net::HttpClient> client;
  // Writes that fail for lack of a connection are queued here, as in the process.
  std::shared_ptr<net::OfflineReqQueue> queue;

  RecordingCalculator* calculator = nullptr;
  RecordingPrecacher* precacher = nullptr;
  RecordingPasswordVerifier* passwordVerifier = nullptr;
  RecordingAccountTraces* accountTraces = nullptr;
  std::unique_ptr<ApiProvider> store;
  int notifications = 0;
};

namespace {

// Names a table's case in failure messages instead of dumping its bytes. In the files' own
// unnamed namespace, where the cases live, so that the test framework finds it.
template <class Case>
requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

}  // namespace

}  // namespace morvik::test
