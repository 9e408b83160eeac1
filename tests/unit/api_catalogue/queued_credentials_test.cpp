// Which catalogue writes the offline queue keeps when the back-end cannot be reached: never
// one that carries a credential, and no credential ever reaches the database file.

#include "api_catalogue_fixture.h"

#include "utils/networking/offline_req_queue.h"

#include <QDirIterator>
#include <QFile>

using namespace morvik;
using namespace morvik::test;

namespace {

// Drops the call's result, so that calls with different result types fit the one function type of
// the table.
template <class T>
QCoro::Task<> sent(QCoro::Task<T> call) {
  co_await std::move(call);
}

class QueuedCredentialsTest : public ApiCatalogueTest {
 protected:
  // The base builds a client without a queue, so the client is built again once the queue is set.
  // The catalogue has to follow, because it was given a raw pointer to the earlier client.
  void SetUp() override {
    ApiCatalogueTest::SetUp();
    queue = std::make_shared<net::OfflineReqQueue>(folder.path() + "/offline_requests.db");
    setup.offlineQueue = queue;
    client = net::buildHttpClient(setup);
    catalogue = std::make_unique<ApiProviderBase>(client.get());
  }

  // Everything the queue wrote, the -wal and -shm files included.
  QByteArray databaseBytes() const {
    // A file that cannot be opened is left out silently, which is why the caller checks that
    // something was read.
    QByteArray bytes;
    QDirIterator files(folder.path(), {"offline_requests.db*"}, QDir::Files);
    while (files.hasNext()) {
      QFile file(files.next());
      if (file.open(QIODevice::ReadOnly)) bytes += file.readAll();
    }
    return bytes;
  }

  std::shared_ptr<net::OfflineReqQueue> queue;
};

TEST_F(QueuedCredentialsTest, WritesCarryingACredentialAreNeverQueued) {
  struct Case {
    const char* name;
    QByteArray method;
    const char* path;
    std::function<QCoro::Task<>(ApiProviderBase&)> send;
    bool queued;
  };
  // The first three rows carry a secret, in a body field or as an argument, and must leave the
  // queue as it was. The last two carry none and must each add one entry.
  const std::vector<Case> cases = {
      {"ticket sign-in", "POST", "/v2/auth/auth-token",
       [](ApiProviderBase& api) {
         return sent(api.postV2AuthAuthToken(bodyFrom<V2AuthPost>(Json{{"ticket", "ticket-secret"}})));
       },
       false},
      {"station token", "POST", "/v2/exam-computer/token",
       [](ApiProviderBase& api) { return sent(api.postV2ExamComputerToken(u"code-secret"_qs)); }, false},
      {"secret body field", "PUT", "/v2/student/fcm-token",
       [](ApiProviderBase& api) {
         return sent(api.putV2StudentFcmToken(bodyFrom<V2FcmToken>(Json{{"token", "push-secret"}})));
       },
       false},
      {"answer post", "POST", "/v2/student/question/answers",
       [](ApiProviderBase& api) {
         return sent(
             api.postV2StudentQuestionAnswers(bodyFrom<V2QuestionAnswersPost>(Json{{"answers", Json::array()}})));
       },
       true},
      {"drive delete", "DELETE", "/v2/student/logbook/entry/drive-1",
       [](ApiProviderBase& api) { return sent(api.deleteV2StudentLogbookEntry(u"drive-1"_qs)); }, true},
  };
  storedToken = "auth-secret";
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // A closed connection ends the call without any status, as an unreachable back-end would.
    ScriptedResponse closed;
    closed.failure = ScriptedResponse::Failure::AbruptClose;
    backend.addRoute(row.method, QString::fromLatin1(row.path), closed);
    // The queue is not emptied between rows, so growth is measured and not size: the answer post
    // takes it from 0 to 1 and the drive delete from 1 to 2.
    const std::size_t before = runTask(queue->getQueuedRequests()).size();
    EXPECT_THROW(runTask(row.send(*catalogue)), net::RequestException);
    // The stage stores without waiting; a read after it runs on the same worker.
    runTask(queue->removeRequest(u"none"_qs));
    const QList<net::QueuedRequest> rows = runTask(queue->getQueuedRequests());
    EXPECT_EQ(rows.size(), before + (row.queued ? 1 : 0));
    // A failed expectation does not stop the loop, so the list may still be empty here and must
    // not be asked for its last entry.
    if (row.queued && !rows.isEmpty()) {
      EXPECT_EQ(rows.back().request.url.path(), QString::fromLatin1(row.path));
    }
  }
  const QByteArray bytes = databaseBytes();
  // With no bytes read, the search below would find no secret and prove nothing.
  ASSERT_FALSE(bytes.isEmpty());
  for (const QByteArray secret : {"ticket-secret", "code-secret", "push-secret", "auth-secret"}) {
    EXPECT_FALSE(bytes.contains(secret)) << secret.constData();
  }
}

}  // namespace
