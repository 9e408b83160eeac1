// The offline queue stage: which failed writes become rows, and what a row keeps.

#include "offline_fixture.h"

#include <QDirIterator>
#include <QUuid>

using namespace morvik;
using namespace morvik::test;

namespace {

class OfflineQueueTest : public OfflineTest {
 protected:
  net::RequestException failedPost(const QString& path, net::Json query = net::Json::object()) {
    goOffline("POST", '/' + path);
    return failureOf(client->post(url(path), net::Json{{"answer", 3}}, std::move(query)));
  }
};

TEST_F(OfflineQueueTest, WriteFailingForLackOfConnectionBecomesARowWithItsId) {
  storedToken = "secret-token";
  const net::RequestException failure = failedPost("v2/student/question/answers");
  EXPECT_EQ(failure.kind(), net::RequestFailureKind::connectionError);  // the caller still fails

  const QByteArray id = failure.request().headers.value("X-Request-ID");
  EXPECT_FALSE(QUuid::fromString(QString::fromLatin1(id)).isNull());
  const QList<net::QueuedRequest> rows = queued();
  ASSERT_EQ(rows.size(), 1);
  const net::QueuedRequest& row = rows.front();
  EXPECT_EQ(row.id.toLatin1(), id);
  EXPECT_EQ(row.retryCount, 0);
  EXPECT_EQ(row.queuedAt, now);
  EXPECT_EQ(row.account, net::accountFingerprintOfCredential("AuthToken secret-token"));
  EXPECT_EQ(row.request.method, "POST");
  EXPECT_EQ(row.request.url, url("v2/student/question/answers"));
  EXPECT_EQ(std::get<net::Json>(row.request.body), (net::Json{{"answer", 3}}));
  EXPECT_EQ(row.request.headers.value("accept-language"), "de");
  EXPECT_FALSE(row.request.headers.contains("Authorization"));
}

TEST_F(OfflineQueueTest, OnlyWritesWithoutAnAnswerAreQueued) {
  backend.addJsonRoute("PUT", "/v2/student", 500, "{}");
  EXPECT_EQ(failureOf(client->put(url("v2/student"), net::Json::object())).statusCode(), 500);
  goOffline("GET", "/v2/student");
  const net::RequestException get = failureOf(client->get(url("v2/student")));
  EXPECT_FALSE(get.request().headers.contains("X-Request-ID"));
  goOffline("POST", "/v2/student/image");
  net::MultipartForm form;
  form.addFileBytes("file", "a.png", "image/png", QByteArray("png"));
  failureOf(client->post(url("v2/student/image"), form));

  EXPECT_TRUE(queued().isEmpty());
}

TEST_F(OfflineQueueTest, DatabaseHoldsNoCredential) {
  storedToken = "secret-token";
  failedPost("v2/exam-computer/question-answer", net::Json{{"examComputerToken", "exam-secret"}});
  failedPost("v2/exam-computer/token", net::Json{{"connectionCode", "code-secret"}});
  ASSERT_EQ(queued().size(), 2);
  EXPECT_EQ(queued().front().request.query, (net::Json{{"examComputerToken", nullptr}}));

  QDirIterator files(dir.path(), {"offline_requests.db*"}, QDir::Files);
  int seen = 0;
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const QByteArray secret : {"secret-token", "exam-secret", "code-secret"}) {
      EXPECT_FALSE(bytes.contains(secret)) << file.fileName().toStdString() << " holds " << secret.constData();
    }
    ++seen;
  }
  EXPECT_GE(seen, 1);
}

TEST_F(OfflineQueueTest, AccountRowsCanBeForgotten) {
  storedToken = "learner-a";
  failedPost("v2/student/goal");
  storedToken = "learner-b";
  failedPost("v2/student/goal");
  runTask(queue->removeAccountRequests(net::accountFingerprintOfCredential("AuthToken learner-a")));
  ASSERT_EQ(queued().size(), 1);
  EXPECT_EQ(queued().front().account, net::accountFingerprintOfCredential("AuthToken learner-b"));
  runTask(queue->removeAllRequests());
  EXPECT_TRUE(queued().isEmpty());
}

}  // namespace
