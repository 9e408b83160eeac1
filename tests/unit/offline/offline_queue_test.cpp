// The offline queue stage: which failed writes become rows, and what a row keeps.

#include "offline_fixture.h"
#include "rest_parser.h"
#include "sqlite_database.h"

#include <QDirIterator>
#include <QUuid>

#include <sys/stat.h>

using namespace morvik;
using namespace morvik::test;

namespace {

// Lets the back-end drop connections or refuse writes, then reads the queue to see which writes
// became rows, which were kept as undelivered and what a row stores. A write runs through the
// client to the queue stage, which may store it, and the caller gets its exception either way. The
// fixture's storedToken decides which account a row belongs to, so it is set before the write, and
// its clock gives the times. Some tests open queues on files of their own, to cover damaged, older
// and freshly made databases.
class OfflineQueueTest : public OfflineTest {
 protected:
  // Takes the path without its leading "/", which is added for the route. The route is closed
  // before the post, so the write gets no answer, and the exception it ends with is returned.
  net::RequestException failedPost(const QString& path, net::Json query = net::Json::object()) {
    goOffline("POST", '/' + path);
    return failureOf(client->post(url(path), net::Json{{"answer", 3}}, std::move(query)));
  }
};

TEST_F(OfflineQueueTest, WriteFailingForLackOfConnectionBecomesARowWithItsId) {
  storedToken = "secret-token";
  const net::RequestException failure = failedPost("v2/student/question/answers");
  EXPECT_EQ(failure.kind(), net::RequestFailureKind::connectionError);  // the caller still fails

  // The id is read from the request inside the exception: the stage puts it in a header and uses
  // it for the row, so a caller can find its own row later.
  const QByteArray id = failure.request().headers.value("X-Request-ID");
  // QUuid gives a null id for text it cannot parse, so this checks the form of the id.
  EXPECT_FALSE(QUuid::fromString(QString::fromLatin1(id)).isNull());
  const QList<net::QueuedRequest> rows = queued();
  ASSERT_EQ(rows.size(), 1);
  const net::QueuedRequest& row = rows.front();
  EXPECT_EQ(row.id.toLatin1(), id);
  // The first, failed sending does not count as a retry.
  EXPECT_EQ(row.retryCount, 0);
  EXPECT_EQ(row.queuedAt, now);
  EXPECT_EQ(row.account, net::accountFingerprintOfCredential("AuthToken secret-token"));
  EXPECT_EQ(row.request.method, "POST");
  EXPECT_EQ(row.request.url, url("v2/student/question/answers"));
  EXPECT_EQ(std::get<net::Json>(row.request.body), (net::Json{{"answer", 3}}));
  EXPECT_EQ(row.request.headers.value("accept-language"), "de");
  // The credential stays out of the row; the fingerprint in account is what tells whose write it
  // is.
  EXPECT_FALSE(row.request.headers.contains("Authorization"));
}

// The address sent, downloaded from and stored for a replay has one "/" between the base and
// the path, whichever of the two brings its own.
TEST_F(OfflineQueueTest, BaseAndPathAreJoinedWithOneSlash) {
  const QString root = backend.baseUrl().toString();
  ASSERT_TRUE(root.endsWith(u'/'));
  // Cutting one character removes the "/" only because the line above made sure that it is the
  // last one.
  const QString bare = root.chopped(1);
  const std::vector<std::pair<QString, QString>> forms = {
      {root, u"v2/student/question/answers"_qs},
      {root, u"/v2/student/question/answers"_qs},
      {bare, u"v2/student/question/answers"_qs},
      {bare, u"/v2/student/question/answers"_qs},
  };
  backend.addJsonRoute("POST", "/v2/student/question/answers", 200, "{}");
  backend.addRoute("GET", "/v2/student/question/answers", ScriptedResponse{200, {}, "%PDF"});
  for (const auto& [base, path] : forms) {
    SCOPED_TRACE((base + u" + "_qs + path).toStdString());
    net::RestParser parser(*client, base);
    runTask(parser.post<void>(path, net::Json{{"answer", 1}}));
    EXPECT_EQ(lastRequest().path, "/v2/student/question/answers");
    EXPECT_EQ(runTask(parser.getBinary(path)), "%PDF");
    EXPECT_EQ(lastRequest().path, "/v2/student/question/answers");
  }
  // Replaces the POST route that answered above; from here on the address stored in the row is
  // checked, not the one sent.
  goOffline("POST", "/v2/student/question/answers");
  for (const auto& [base, path] : forms) {
    net::RestParser parser(*client, base);
    EXPECT_THROW(runTask(parser.post<void>(path, net::Json{{"answer", 1}})), net::RequestException);
  }
  const QList<net::QueuedRequest> rows = queued();
  // Four writes to one address leave four rows, since answers are not merged with each other.
  ASSERT_EQ(rows.size(), 4);
  for (const net::QueuedRequest& row : rows) EXPECT_EQ(row.request.url, url("v2/student/question/answers"));
}

TEST_F(OfflineQueueTest, OnlyWritesWithoutAnAnswerAreQueued) {
  // This holds for this path: answers to questions are queued after a 502 as well, as the table in
  // the next test shows.
  backend.addJsonRoute("PUT", "/v2/student", 500, "{}");
  EXPECT_EQ(failureOf(client->put(url("v2/student"), net::Json::object())).statusCode(), 500);
  goOffline("GET", "/v2/student");
  const net::RequestException get = failureOf(client->get(url("v2/student")));
  // A read is no candidate for the queue and gets no id.
  EXPECT_FALSE(get.request().headers.contains("X-Request-ID"));
  goOffline("POST", "/v2/student/image");
  // A form is left out even though it is a POST that got no answer.
  net::MultipartForm form;
  form.addFileBytes("file", "a.png", "image/png", QByteArray("png"));
  failureOf(client->post(url("v2/student/image"), form));

  EXPECT_TRUE(queued().isEmpty());
}

// Which failed writes stay for a replay: the failure kind, what the write is, and a newer state.
TEST_F(OfflineQueueTest, WhatTheQueueKeepsByMethodPathAndFailure) {
  struct Case {
    const char* name;
    QByteArray method;
    QString path;
    int status;  // 0: the connection closes without an answer
    // Compared twice: with what the exception tells the caller and with the rows really stored.
    bool queued;
  };
  // The method alone decides nothing: POST and DELETE appear with both outcomes, depending on the
  // path. For the answers the status matters too: a 502 queues them, a 400 does not.
  const Case cases[] = {
      {"answers offline", "POST", u"v2/student/question/answers"_qs, 0, true},
      {"answers after a server error", "POST", u"v2/student/question/answers"_qs, 502, true},
      {"answers refused", "POST", u"v2/student/question/answers"_qs, 400, false},
      {"a session after a server error", "POST", u"v2/student/learning-session"_qs, 500, false},
      {"a session offline, whose id is needed at once", "POST", u"v2/student/learning-session"_qs, 0, false},
      {"a session's end offline", "PATCH", u"v2/student/learning-session/finish/s-1"_qs, 0, true},
      {"a goal offline", "PATCH", u"v2/student/goal"_qs, 0, true},
      {"a read sent as a POST", "POST", u"text-to-speech"_qs, 0, false},
      {"the exam's present session", "DELETE", u"v2/exam-computer/current-learning-session"_qs, 0, false},
      {"a saved question's removal", "DELETE", u"v2/student/question/5/save"_qs, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.status == 0) {
      goOffline(c.method, '/' + c.path);
    } else {
      backend.addJsonRoute(c.method, '/' + c.path, c.status, "{}");
    }
    // The request is built by hand because the method comes from the table.
    const net::RequestException failure =
        failureOf(client->request(net::HttpRequest(c.method, url(c.path), net::Json::object(), net::Json{{"a", 1}})));
    EXPECT_EQ(failure.queued(), c.queued);  // what its caller shows: saved for later, or failed
    const QList<net::QueuedRequest> rows = queued();
    EXPECT_EQ(rows.size(), c.queued ? 1 : 0);
    // Each case counts from an empty queue; otherwise the second one would find two rows.
    runTask(queue->removeAllRequests());
  }
}

// No screen waits for the answers: one the server refuses for good is kept for the notice, one it
// may take later is queued.
TEST_F(OfflineQueueTest, RefusedAnswersAreKeptForTheLearnerToSee) {
  backend.addJsonRoute("POST", "/v2/student/question/answers", 422, "{}");
  const net::RequestException refused = failureOf(client->post(url("v2/student/question/answers"), net::Json{{"a", 1}}));
  EXPECT_FALSE(refused.queued());
  const QList<net::UndeliveredWrite> lost = runTask(queue->undeliveredWrites());
  ASSERT_EQ(lost.size(), 1);
  // The kept write has the id it was sent with, so it can be matched to the failed request.
  EXPECT_EQ(lost[0].id.toLatin1(), refused.request().headers.value("X-Request-ID"));
  EXPECT_EQ(lost[0].status, 422);
  EXPECT_EQ(lost[0].queuedAt, now);
  // The status object shared with the client is told as well, so the notice needs no look into the
  // database.
  EXPECT_EQ(status->undeliveredWrites().size(), 1);
  EXPECT_TRUE(queued().isEmpty());

  backend.addJsonRoute("POST", "/v2/student/learning-session", 422, "{}");
  failureOf(client->post(url("v2/student/learning-session"), net::Json::object()));  // its screen says so
  // Still one: refusing the session added no entry.
  EXPECT_EQ(runTask(queue->undeliveredWrites()).size(), 1);
}

// A newer state makes a queued one stale, whether it is queued too or reaches the server; work
// (answers) is never merged, and another account's state is its own.
TEST_F(OfflineQueueTest, ANewerStateReplacesTheQueuedOne) {
  storedToken = "learner-a";
  goOffline("PATCH", "/v2/student/goal");
  goOffline("PUT", "/v2/student/goal");
  goOffline("POST", "/v2/student/question/answers");
  // Round 1 leaves PATCH 1, POST 1. In round 2 the new goal removes PATCH 1 and joins at the end:
  // POST 1, PATCH 2, POST 2. Round 3 does the same with PATCH 2, which gives POST 1, POST 2, PATCH
  // 3, POST 3.
  for (int goal = 1; goal <= 3; ++goal) {
    failureOf(client->patch(url("v2/student/goal"), net::Json{{"goal", goal}}));
    failureOf(client->post(url("v2/student/question/answers"), net::Json{{"answer", goal}}));
  }
  // The method is part of what makes two states the same, so this PUT leaves PATCH 3 in place.
  failureOf(client->put(url("v2/student/goal"), net::Json{{"goal", 9}}));  // another method
  storedToken = "learner-b";
  failureOf(client->patch(url("v2/student/goal"), net::Json{{"goal", 7}}));

  QStringList rows;
  // Each row becomes its method and body, so that comparing the lists checks the order as well.
  for (const net::QueuedRequest& row : queued())
    rows << QString::fromLatin1(row.request.method) + u' ' + QString::fromStdString(std::get<net::Json>(row.request.body).dump());
  EXPECT_EQ(rows, QStringList({u"POST {\"answer\":1}"_qs, u"POST {\"answer\":2}"_qs, u"PATCH {\"goal\":3}"_qs,
                               u"POST {\"answer\":3}"_qs, u"PUT {\"goal\":9}"_qs, u"PATCH {\"goal\":7}"_qs}));

  storedToken = "learner-a";
  backend.addJsonRoute("PATCH", "/v2/student/goal", 200, "{}");
  // Sent by learner-a and accepted, so PATCH 3 is stale and goes. PUT 9 differs by its method and
  // PATCH 7 by its account, and both stay.
  runTask(client->patch(url("v2/student/goal"), net::Json{{"goal", 4}}));
  rows.clear();
  for (const net::QueuedRequest& row : queued())
    rows << QString::fromLatin1(row.request.method) + u' ' + QString::fromStdString(std::get<net::Json>(row.request.body).dump());
  EXPECT_EQ(rows, QStringList({u"POST {\"answer\":1}"_qs, u"POST {\"answer\":2}"_qs, u"POST {\"answer\":3}"_qs,
                               u"PUT {\"goal\":9}"_qs, u"PATCH {\"goal\":7}"_qs}));
}

// A replay that succeeds makes only the rows queued before it stale: a newer state queued while
// it was under way (which took its row out) is sent after it.
TEST_F(OfflineQueueTest, AReplaysSuccessRemovesOnlyRowsQueuedBeforeIt) {
  goOffline("PATCH", "/v2/student/goal");
  failureOf(client->patch(url("v2/student/goal"), net::Json{{"goal", 1}}));
  // A copy, taken before the next write removes the row; it plays the replay that is already under
  // way.
  const net::QueuedRequest older = queued().front();
  // The clock stands still, so both rows carry the same queuedAt: the newer one must survive even
  // when the times are equal.
  failureOf(client->patch(url("v2/student/goal"), net::Json{{"goal", 2}}));  // replaces the older row

  backend.addJsonRoute("PATCH", "/v2/student/goal", 200, "{}");
  net::HttpRequest replay = older.request;
  // The row's id and a retry count mark the request as a replay. Sent without them it would be a
  // newer state itself and would make the waiting goal 2 stale.
  replay.headers.set("X-Request-ID", older.id.toLatin1());
  replay.headers.set("X-Request-Retry", "1");
  runTask(client->request(replay));
  runTask(queue->countRequests());  // after the stage's removal, which runs on its own
  ASSERT_EQ(queued().size(), 1);
  EXPECT_EQ(std::get<net::Json>(queued().front().request.body), (net::Json{{"goal", 2}}));
}

TEST_F(OfflineQueueTest, AQueuedBodyIsReplacedUntilTheWriteHasGone) {
  goOffline("POST", "/v2/student/logbook/car");
  const net::RequestException failure =
      failureOf(client->post(url("v2/student/logbook/car"), net::Json{{"license_plate", "G-1"}}));
  const QString id = QString::fromLatin1(failure.request().headers.value("X-Request-ID"));
  // True means that a row with this id was still waiting and now holds the new body.
  EXPECT_TRUE(runTask(queue->replaceBody(id, net::Json{{"license_plate", "G-2"}})));
  EXPECT_EQ(std::get<net::Json>(queued().front().request.body), (net::Json{{"license_plate", "G-2"}}));
  // Stands in for the write having been sent, after which its row is gone.
  runTask(queue->removeRequest(id));
  // False tells the caller that there was nothing left to change, so the new body will not go out
  // by way of this row.
  EXPECT_FALSE(runTask(queue->replaceBody(id, net::Json{{"license_plate", "G-3"}})));
}

// A file that is no database, or whose pages are damaged: set aside, a new queue begins, and
// the learner is told that what waited could not be read.
TEST_F(OfflineQueueTest, AnUnreadableQueueFileIsSetAsideAndReported) {
  // The second content opens with SQLite's 16-byte file header, 15 characters and a NUL, and goes
  // on with 4000 filler bytes. It looks like a database at first and fails only when more of it is
  // read. The NUL is appended separately because a string literal would end at it.
  for (const QByteArray& content : {QByteArray("not a database at all, just text"),
                                    QByteArray("SQLite format 3").append('\0').append(QByteArray(4000, '\x7f'))}) {
    // The first 15 bytes are printable in both contents; in the second the NUL follows.
    SCOPED_TRACE(content.left(15).toStdString());
    const QString path = dir.path() + "/broken/offline_requests.db";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    net::OfflineReqQueue broken(path, clock());
    const QList<net::UndeliveredWrite> lost = runTask(broken.undeliveredWrites());
    ASSERT_EQ(lost.size(), 1);
    EXPECT_EQ(lost[0].reason, net::UndeliveredWrite::Reason::unreadable);
    // What the file held is unknown, so one entry without a method stands for all of it.
    EXPECT_TRUE(lost[0].method.isEmpty());
    net::HttpRequest write("POST", url("v2/student/goal"), net::Json::object(), net::Json{{"goal", 1}});
    // The new queue at the same path must take writes at once.
    runTask(broken.addRequest(u"id-1"_qs, write));
    EXPECT_EQ(runTask(broken.countRequests()), 1);
    const QStringList aside = QDir(QFileInfo(path).absolutePath()).entryList({"offline_requests.db.unreadable-*"});
    EXPECT_EQ(aside.size(), 1);
    // The folder is removed so that the second content again finds exactly one file set aside.
    ASSERT_TRUE(QDir(QFileInfo(path).absolutePath()).removeRecursively());
  }
}

// Rows an earlier version queued, without the attempt columns, are still sent.
TEST_F(OfflineQueueTest, AnEarlierVersionsQueueKeepsItsRows) {
  const QString path = dir.path() + "/earlier/offline_requests.db";
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  {
    // The inner block closes this connection before the queue opens the same file.
    net::SqliteDatabase earlier(path);
    earlier.execute(uR"(CREATE TABLE offline_requests (id TEXT PRIMARY KEY NOT NULL, method TEXT NOT NULL,
        path TEXT NOT NULL, headers TEXT NOT NULL, queryParameters TEXT NOT NULL, data TEXT NOT NULL,
        retryCount INTEGER NOT NULL DEFAULT 0, account TEXT NOT NULL, queuedAt INTEGER NOT NULL);
      INSERT INTO offline_requests VALUES ('id-1', 'POST', 'http://127.0.0.1/v2/student/question/answers',
        '{}', '{}', '{"answer":1}', 3, '', 1796119200000);)"_qs);
  }
  net::OfflineReqQueue upgraded(path, clock());
  const QList<net::QueuedRequest> rows = runTask(upgraded.getQueuedRequests());
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].retryCount, 3);
  // The old row has no value for the added column, which is read as an invalid time.
  EXPECT_FALSE(rows[0].notBefore.isValid());
  // Writes to columns the old table did not have, so it works only if the table was extended in
  // place.
  runTask(upgraded.recordAttempt(u"id-1"_qs, 4, now, now.addSecs(5)));
  EXPECT_EQ(runTask(upgraded.getQueuedRequests())[0].notBefore, now.addSecs(5));
  // An older layout is not taken for damage: nothing is reported as lost.
  EXPECT_TRUE(runTask(upgraded.undeliveredWrites()).isEmpty());
}

TEST_F(OfflineQueueTest, DatabaseHoldsNoCredential) {
  storedToken = "secret-token";
  failedPost("v2/exam-computer/question-answer", net::Json{{"examComputerToken", "exam-secret"}});
  failedPost("v2/exam-computer/token", net::Json{{"connectionCode", "code-secret"}});
  ASSERT_EQ(queued().size(), 1);  // the token request is never queued
  // The key stays with a null value, which marks where the credential has to be put back before a
  // replay.
  EXPECT_EQ(queued().front().request.query, (net::Json{{"examComputerToken", nullptr}}));

  // The pattern takes in SQLite's companion files too: in write-ahead mode new rows can be in the
  // "-wal" file before they reach the database itself.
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
  // Without this the test would also pass if the pattern matched no file at all.
  EXPECT_GE(seen, 1);
}

// Gives the permission bits without the file type. A path that cannot be read gives 0, which
// equals neither 0700 nor 0600, so a missing file fails the checks below.
mode_t modeOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

// Restores the umask a test widened.
struct UmaskScope {
  // umask() sets the new mask and returns the old one. The mask belongs to the whole process, so
  // leaving it changed would reach the tests that run later.
  explicit UmaskScope(mode_t mask) : previous(::umask(mask)) {}
  ~UmaskScope() { ::umask(previous); }
  mode_t previous;
};

TEST_F(OfflineQueueTest, DatabaseAndCacheFilesAreTheUsersAlone) {
  // Under 022 a new file would normally get 0644 and a folder 0755, so the strict modes below must
  // come from the code and not from the machine's own mask. The object needs a name: a temporary
  // would restore the mask at the end of this line.
  const UmaskScope umask(022);
  const QString folder = dir.path() + "/data";
  // One database made fresh, one left readable by an earlier version.
  ASSERT_TRUE(QDir().mkpath(dir.path() + "/old"));
  QFile old(dir.path() + "/old/offline_requests.db");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  // These flags make 0644. The file is empty, which SQLite accepts as a new database, so the queue
  // opens it and has to tighten its mode.
  ASSERT_TRUE(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup));
  for (const QString& database : {folder + "/offline_requests.db", old.fileName()}) {
    SCOPED_TRACE(database.toStdString());
    {
      net::OfflineReqQueue fresh(database);
      net::HttpRequest write("POST", url("v2/student/goal"), net::Json::object(), net::Json{{"goal", 1}});
      runTask(fresh.addRequest(u"id-1"_qs, write));
      EXPECT_EQ(modeOf(QFileInfo(database).absolutePath()), 0700u);
      // Checked while the queue is still open, because SQLite normally deletes "-wal" and "-shm"
      // when the last connection closes.
      for (const char* suffix : {"", "-wal", "-shm"}) {
        ASSERT_TRUE(QFileInfo::exists(database + suffix)) << suffix;
        EXPECT_EQ(modeOf(database + suffix), 0600u) << suffix;
      }
    }
  }

  // From here on the response cache is checked, with a request that carries no stored token.
  storedToken.reset();
  ScriptedResponse languages;
  languages.headers = {{"etag", "\"v1\""}, {"content-type", "application/json"}};
  languages.body = "[]";
  backend.addRoute("GET", "/v2/languages", languages);
  runTask(client->get(url("v2/languages")));
  runTask(cache->swept());
  // Folders are listed along with files because their modes are checked too: 0700 for a folder,
  // 0600 for a file.
  QDirIterator entries(cache->folder(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  int files = 0;
  while (entries.hasNext()) {
    const QFileInfo entry(entries.next());
    EXPECT_EQ(modeOf(entry.absoluteFilePath()), entry.isDir() ? 0700u : 0600u)
        << entry.absoluteFilePath().toStdString();
    files += entry.isFile() ? 1 : 0;
  }
  // One answer is stored as one file; the count also shows that the loop had a file to look at.
  EXPECT_EQ(files, 1);
  // The iterator does not return the folder it starts from, so that one is checked separately.
  EXPECT_EQ(modeOf(cache->folder()), 0700u);
}

TEST_F(OfflineQueueTest, AccountRowsCanBeForgotten) {
  storedToken = "learner-a";
  // Both accounts write to the same path with the same method, so only the account tells their
  // rows apart.
  failedPost("v2/student/goal");
  storedToken = "learner-b";
  failedPost("v2/student/goal");
  // Rows are chosen by fingerprint, the only trace of the credential they keep, so the token is
  // turned into one first.
  runTask(queue->removeAccountRequests(net::accountFingerprintOfCredential("AuthToken learner-a")));
  ASSERT_EQ(queued().size(), 1);
  EXPECT_EQ(queued().front().account, net::accountFingerprintOfCredential("AuthToken learner-b"));
  // This call takes no account and removes whatever is left.
  runTask(queue->removeAllRequests());
  EXPECT_TRUE(queued().isEmpty());
}

}  // namespace
