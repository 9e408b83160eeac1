// The picture cache against the sample back-end's pictures and scripted answers.

#include "image_cache_manager.h"

#include "fake_backend.h"
#include "run_task.h"
#include "sqlite_database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

#include <sys/stat.h>

namespace morvik::images {
namespace {

using namespace std::chrono_literals;
using test::FakeBackend;
using test::runTask;
using test::ScriptedResponse;

// A missing fixture marks the test as failed here but still returns empty bytes, so the test goes
// on.
QByteArray fixtureBytes(const QString& name) {
  QFile file(QStringLiteral(SAMPLE_FIXTURES_DIR "/media/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// The delay holds the answer back so that a test can act while a download is under way; the
// failure breaks the connection instead of answering normally.
ScriptedResponse answer(int status, QByteArray body, std::chrono::milliseconds delay = 0ms,
                        ScriptedResponse::Failure failure = ScriptedResponse::Failure::None) {
  ScriptedResponse response;
  response.status = status;
  response.body = std::move(body);
  response.delay = delay;
  response.failure = failure;
  return response;
}

class ImageCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works without its
    // folder or its back-end.
    ASSERT_TRUE(root.isValid());
    backend.loadFixtures(QStringLiteral(SAMPLE_FIXTURES_DIR "/routes.json"));
    ASSERT_NE(backend.start(), 0);
  }

  // Each call builds a new manager on the same folder, so a later one finds what an earlier one
  // stored. The default limit is 20 << 20 = 20,971,520 bytes, and the stale period of 36500 days
  // keeps files from ageing out during a test.
  std::unique_ptr<ImageCacheManager> cache(int maxFiles = 8000, int maxDownloads = 10, qint64 maxBytes = 20 << 20) {
    return std::make_unique<ImageCacheManager>(
        ImageCacheSettings{.key = QStringLiteral("imageCache"), .parentFolder = root.path(),
                           .stalePeriod = 36500 * 24h, .maxFiles = maxFiles, .maxDownloads = maxDownloads,
                           .maxBytes = maxBytes, .userAgent = {}},
        [this] { return backend.baseUrl().toString(); }, [this] { return clock.addMSecs(++ticks); });
  }

  QString url(const QString& path) const { return backend.baseUrl().resolved(QUrl(path)).toString(); }
  // Compares the path alone, so requests for one path through different host names are added
  // together.
  int requestsTo(const QString& path) const {
    return int(std::count_if(backend.requests().begin(), backend.requests().end(),
                             [&](const test::RecordedRequest& r) { return r.path == path; }));
  }
  // The index lies beside this folder and not in it, so only pictures are counted.
  QStringList storedFiles() const { return QDir(root.filePath("imageCache")).entryList(QDir::Files); }

  QTemporaryDir root;
  FakeBackend backend;
  QDateTime clock = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
  // Goes up with each reading of the cache's clock: the first reads clock + 1 ms, the second clock
  // + 2 ms. No two uses get the same time, which the tests of eviction order and of the last use
  // rely on.
  qint64 ticks = 0;
};

TEST_F(ImageCacheTest, StoresAPictureOnceAndAnswersLaterFetchesFromDisk) {
  auto images = cache();
  const QString first = runTask(images->getSingleFile(url("/media/q1.png")));
  QFile stored(first);
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_EQ(stored.readAll(), fixtureBytes("q1.png"));

  // A relative address is the same picture on the API's host.
  EXPECT_EQ(runTask(images->getSingleFile("media/q1.png")), first);
  EXPECT_EQ(requestsTo("/media/q1.png"), 1);

  // The stored file outlives the cache object.
  images.reset();
  // The manager is a temporary that lives to the end of the whole expression, so it outlasts the
  // fetch that runTask waits for.
  EXPECT_EQ(runTask(cache()->getSingleFile(url("/media/q1.png"))), first);
  EXPECT_EQ(requestsTo("/media/q1.png"), 1);
  EXPECT_FALSE(backend.requests().first().hasHeader("Authorization"));
  EXPECT_FALSE(backend.requests().first().hasHeader("Cookie"));
}

// The program makes its caches at its start; their databases wait for the first picture asked.
TEST_F(ImageCacheTest, OpensItsIndexOnlyWhenAPictureIsAsked) {
  cache().reset();  // its end waits for the work of its index's thread
  EXPECT_FALSE(QFileInfo::exists(root.filePath("imageCache.db")));
  runTask(cache()->getSingleFile(url("/media/q1.png")));
  EXPECT_TRUE(QFileInfo::exists(root.filePath("imageCache.db")));
}

// Pictures and map tiles tell what the learner studied and where they drove.
TEST_F(ImageCacheTest, FolderIndexAndPicturesAreTheUsersAlone) {
  const QString picture = runTask(cache()->getSingleFile(url("/media/q1.png")));
  // Gives the permission bits alone, or -1 when stat fails, so a missing file cannot match an
  // expected mode.
  const auto mode = [](const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
  };
  EXPECT_EQ(mode(root.filePath("imageCache")), 0700);
  EXPECT_EQ(mode(picture), 0600);
  for (const QString& suffix : {QString(), u"-wal"_qs, u"-shm"_qs}) {
    const QString index = root.filePath("imageCache.db" + suffix);
    // SQLite can remove its -wal and -shm files when the last connection closes, so they are
    // checked only if present. The index itself has to exist, as the last line makes sure.
    if (QFileInfo::exists(index)) {
      EXPECT_EQ(mode(index), 0600) << index.toStdString();
    }
  }
  EXPECT_TRUE(QFileInfo::exists(root.filePath("imageCache.db")));
}

TEST_F(ImageCacheTest, NeverOpensMoreThanTheLimitAndAsksOnceForTwoWaiters) {
  backend.addRoute("GET", "/slow/*", answer(200, fixtureBytes("q2.png"), 100ms));
  auto images = cache();
  int inFlight = 0, mostInFlight = 0;
  // Goes up when the back-end sees a request and down when the waiter has its file, so the peak is
  // measured from outside the cache.
  QObject::connect(&backend, &FakeBackend::requestReceived, [&] { mostInFlight = std::max(mostInFlight, ++inFlight); });

  // The address is taken by value because the coroutine goes on after the call has returned. The
  // captures live in the lambda object, which has to stay until all its tasks are done.
  auto fetch = [&](QString address) -> QCoro::Task<> {
    co_await images->getSingleFile(address);
    --inFlight;
  };
  // Two host names, so that the network library's six connections a host do not hide the limit.
  QStringList addresses;
  for (int i = 0; i < 40; ++i) {
    QUrl address(url(QStringLiteral("/slow/%1.png").arg(i)));
    if (i % 2) address.setHost(QStringLiteral("localhost"));
    addresses.append(address.toString());
  }
  auto all = [&]() -> QCoro::Task<> {
    std::vector<QCoro::Task<>> fetches;
    // QCoro tasks start when they are created, so all forty are asked for before the first is
    // awaited.
    for (const QString& address : addresses) fetches.push_back(fetch(address));
    // A second waiter on an address already asked for.
    auto again = images->getSingleFile(addresses[3]);
    for (auto& f : fetches) co_await std::move(f);
    co_await std::move(again);
  };
  runTask(all(), 30s);
  EXPECT_LE(mostInFlight, 10);
  // More than six at once shows that one host's connections were not the limit; otherwise the
  // check above could pass without testing the cache's own.
  EXPECT_GT(mostInFlight, 6);
  // There were 41 fetches but 40 requests, as the second waiter shared the download of address 3.
  EXPECT_EQ(backend.requests().size(), 40);
  EXPECT_EQ(storedFiles().size(), 40);
}

TEST_F(ImageCacheTest, EmptyingForgetsEveryFileAndKeepsNoDownloadUnderWay) {
  backend.addRoute("GET", "/slow/*", answer(200, fixtureBytes("q2.png"), 200ms));
  auto images = cache();
  const QString stored = runTask(images->getSingleFile(url("/media/q1.png")));
  ASSERT_TRUE(QFile::exists(stored));

  // A picture on its way when the station empties its caches is not kept.
  bool refused = false;
  auto late = [&]() -> QCoro::Task<> {
    // Caught here and turned into a flag, since the error would otherwise come out at the await in
    // emptying and end the test.
    try {
      co_await images->getSingleFile(url("/slow/a.png"));
    } catch (const ImageFetchError&) {
      refused = true;
    }
  };
  auto emptying = [&]() -> QCoro::Task<> {
    // Started before the emptying and awaited after it, so the 200 ms answer is still outstanding
    // when clearAll begins.
    auto fetching = late();
    co_await images->clearAll();
    co_await std::move(fetching);
  };
  runTask(emptying(), 10s);
  EXPECT_TRUE(refused);
  EXPECT_TRUE(storedFiles().isEmpty());
  // Asked again, it is fetched again.
  const int before = requestsTo("/media/q1.png");
  runTask(images->getSingleFile(url("/media/q1.png")));
  // The count is taken anew because the first fetch already made a request.
  EXPECT_EQ(requestsTo("/media/q1.png"), before + 1);
}

TEST_F(ImageCacheTest, EvictsTheLeastRecentlyUsedFileBeyondTheLimit) {
  auto images = cache(3);
  for (const char* name : {"/media/q1.png", "/media/q2.png", "/media/q3.png"}) runTask(images->getSingleFile(url(name)));
  runTask(images->getSingleFile(url("/media/q1.png")));  // q2 is now the least recently used
  // The fourth file with a limit of three. By last use the order is q2, q3, q1, q4, so q2 has to
  // go.
  runTask(images->getSingleFile(url("/media/q4.png")));
  runTask(images->flushLastUse());  // the eviction's removal has run
  EXPECT_EQ(storedFiles().size(), 3);

  backend.clearRequests();
  // The three kept pictures are asked for first; fetching q2 again goes over the limit and would
  // push one of them out.
  for (const char* name : {"/media/q1.png", "/media/q3.png", "/media/q4.png"}) runTask(images->getSingleFile(url(name)));
  EXPECT_TRUE(backend.requests().isEmpty());
  runTask(images->getSingleFile(url("/media/q2.png")));
  EXPECT_EQ(requestsTo("/media/q2.png"), 1);
}

TEST_F(ImageCacheTest, AHitWritesItsLastUseOnlyWithTheNextBatch) {
  auto images = cache();
  runTask(images->getSingleFile(url("/media/q1.png")));
  runTask(images->flushLastUse());
  // Reads the stored value through a connection of its own, not what the manager holds in memory.
  // With a single picture in the table the first row is the right one; -1 means there is none.
  auto touched = [&] {
    net::SqliteDatabase db(images->indexPath());
    auto row = db.prepare("SELECT touched FROM files");
    return row.step() ? row.integer(0) : -1;
  };
  const qint64 stored = touched();
  runTask(images->getSingleFile(url("/media/q1.png")));
  // The hit has happened, but the table still has the old time until the flush below.
  EXPECT_EQ(touched(), stored);
  runTask(images->flushLastUse());
  EXPECT_GT(touched(), stored);
}

TEST_F(ImageCacheTest, RebuildsAGarbageIndexFromTheStoredFiles) {
  const QString first = runTask(cache()->getSingleFile(url("/media/q1.png")));
  {
    // The inner scope closes the file, so the bytes are written before a cache opens it.
    QFile index(root.filePath("imageCache.db"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    index.write(QByteArray(4096, 'x'));
  }
  // SQLite could bring old pages back from a write-ahead log left behind, so that goes as well.
  QFile::remove(root.filePath("imageCache.db-wal"));
  backend.clearRequests();
  auto images = cache();
  EXPECT_EQ(runTask(images->getSingleFile(url("/media/q1.png"))), first);
  // The index held nothing readable, so an answer without a request must rest on the stored file.
  EXPECT_TRUE(backend.requests().isEmpty());
  // The rebuilt index also has to accept new pictures.
  runTask(images->getSingleFile(url("/media/q2.png")));
  EXPECT_EQ(storedFiles().size(), 2);
}

// Sends a header promising more than it sends, then hangs up.
class CutBodyServer : public QTcpServer {
 public:
  CutBodyServer() {
    // No port is given, so the system picks a free one; the test reads it with serverPort.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
      QTcpSocket* socket = nextPendingConnection();
      connect(socket, &QTcpSocket::readyRead, socket, [socket] {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5000\r\n\r\n");
        socket->write(fixtureBytes("q1.png").left(100));
        socket->flush();
        // Qt sends what is still buffered before it closes, so the header and the first bytes do
        // arrive.
        socket->disconnectFromHost();
      });
    });
  }
};

TEST_F(ImageCacheTest, StoresNothingOfAFailedOrRefusedDownload) {
  backend.addRoute("GET", "/missing.png", answer(404, "not here"));
  backend.addRoute("GET", "/huge.png", answer(200, QByteArray(5000, 'x')));
  backend.addRoute("GET", "/closed.png", answer(200, {}, 0ms, ScriptedResponse::Failure::AbruptClose));
  CutBodyServer cut;
  // The limit of 4000 bytes makes the 5000-byte answer for huge.png too large.
  auto images = cache(8000, 10, 4000);
  const QString refused[] = {
      url("/missing.png"),
      url("/huge.png"),
      url("/closed.png"),
      QStringLiteral("http://127.0.0.1:%1/cut.png").arg(cut.serverPort()),
      QStringLiteral("file:///etc/hostname"),
      QStringLiteral("ftp://127.0.0.1/q1.png"),
      QStringLiteral("http://"),
  };
  for (const QString& address : refused) {
    SCOPED_TRACE(address.toStdString());
    // Error status, size, broken connection and unusable address all reach the caller as the same
    // exception type.
    EXPECT_THROW(runTask(images->getSingleFile(address)), ImageFetchError);
  }
  EXPECT_TRUE(storedFiles().isEmpty());
  // A failure is not remembered: the next fetch asks again.
  EXPECT_THROW(runTask(images->getSingleFile(url("/missing.png"))), ImageFetchError);
  // One request from the loop and one from the fetch just above.
  EXPECT_EQ(requestsTo("/missing.png"), 2);
}

TEST_F(ImageCacheTest, ForgetsAFileThatTurnedOutUnusable) {
  auto images = cache();
  runTask(images->getSingleFile(url("/media/q1.png")));
  // Nothing waits for the removal here, so it has to count for the very next fetch.
  images->removeFile(url("/media/q1.png"));
  runTask(images->getSingleFile(url("/media/q1.png")));
  // One request before the removal and one after it; a file still remembered would have left the
  // count at one.
  EXPECT_EQ(requestsTo("/media/q1.png"), 2);
}

}  // namespace
}  // namespace morvik::images
