// The cache's file store: atomic entries per account, expiry, damaged files, ordering.

#include "response_cache_store.h"
#include "cache_freshness.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using namespace morvik::net;
using namespace morvik::test;

namespace {

// Each test gets its own temporary folder and a hand-set clock. The store reads `now` through the
// callback given by openStore(), so assigning to `now` ages every saved entry at once and no test
// has to wait.
class ResponseCacheStoreTest : public ::testing::Test {
 protected:
  // Waits for the sweep that a new store starts, so a test can list the folder without racing
  // against it. The clock callback captures the fixture, so the store must not outlive the test.
  std::unique_ptr<ResponseCacheStore> openStore() {
    auto store = std::make_unique<ResponseCacheStore>(folder(), [this] { return now; });
    runTask(store->swept());
    return store;
  }
  QString folder() const { return dir.path() + QStringLiteral("/http_cache"); }
  // The entry is stamped with the clock as it stands at this call: moving `now` first gives a
  // later drop time, moving it afterwards makes the entry older.
  CacheEntry entry(const QString& key, QByteArray body) const {
    return makeCacheEntry(key, HttpResponse{200, {{"etag", "\"1\""}}, std::move(body)}, now);
  }
  // Gives names such as "acc/k1", one folder level deep. Account folders without files add
  // nothing, so an empty list means no entries, not that the folders are gone.
  QStringList files() const {
    QStringList all;
    for (const QFileInfo& account : QDir(folder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      for (const QString& name : QDir(account.filePath()).entryList(QDir::Files))
        all << account.fileName() + '/' + name;
    }
    return all;
  }

  QTemporaryDir dir;
  QDateTime now = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
};

TEST_F(ResponseCacheStoreTest, KeepsEntriesInAnOwnerOnlyFolderPerAccount) {
  auto store = openStore();
  // The same key goes in under the empty account and under "acc", so the loads below show that the
  // two never overwrite each other.
  runTask(store->save(QString(), entry("k1", "anonymous")));
  runTask(store->save("acc", entry("k1", "learner")));

  // Only group and other bits are in the mask; what the owner may do is not checked.
  const QFile::Permissions others =
      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_FALSE(QFile::permissions(folder()) & others);
  EXPECT_EQ(runTask(store->load(QString(), "k1"))->response.data, "anonymous");
  const std::optional<CacheEntry> learner = runTask(store->load("acc", "k1"));
  ASSERT_TRUE(learner);
  EXPECT_EQ(learner->response.data, "learner");
  EXPECT_EQ(learner->response.headers.value("etag"), "\"1\"");
  EXPECT_EQ(learner->dropAt, now.addDays(7));
  // An account that never saved anything reads as absent, not as an error.
  EXPECT_FALSE(runTask(store->load("other", "k1")));

  runTask(store->clearAccount("acc"));
  EXPECT_FALSE(runTask(store->load("acc", "k1")));
  EXPECT_TRUE(runTask(store->load(QString(), "k1")));
  runTask(store->clearAll());
  EXPECT_TRUE(files().isEmpty());
}

TEST_F(ResponseCacheStoreTest, DropsEntriesPastSevenDaysAtLookupAndAtCreation) {
  {
    // The first store is closed at the end of this block, so the one opened further down has to
    // find the entries on disk and sweep them itself.
    auto store = openStore();
    runTask(store->save("acc", entry("old", "a")));
    now = now.addDays(1);
    runTask(store->save("acc", entry("new", "b")));
  }
  now = now.addDays(6).addSecs(60);  // "old" is 7 days and a minute old, "new" 6 days
  auto store = openStore();
  EXPECT_EQ(files(), QStringList{"acc/new"});
  EXPECT_TRUE(runTask(store->load("acc", "new")));

  // "new" was saved on day 1 and is due on day 8; the clock now stands a minute past that. No
  // store is opened in between, so the lookup itself has to delete the file.
  now = now.addDays(1);
  EXPECT_FALSE(runTask(store->load("acc", "new")));
  EXPECT_TRUE(files().isEmpty());
}

TEST_F(ResponseCacheStoreTest, DamagedEntriesCountAsAbsent) {
  auto store = openStore();
  const QString path = folder() + "/acc/k";
  const std::vector<std::function<void(QFile&)>> damages = {
      [](QFile& file) { file.resize(file.size() / 2); },  // cut short
      [](QFile& file) { file.resize(0); },
      [](QFile& file) { file.write("not an entry"); },
  };
  for (const auto& damage : damages) {
    // Every damage starts from a freshly saved, sound entry, whatever the round before left
    // behind.
    runTask(store->save("acc", entry("k", QByteArray(1000, 'x'))));
    QFile file(path);
    // ReadWrite keeps the content and starts at position 0, so the last damage overwrites the
    // first 12 bytes and leaves the rest of the entry in place.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    damage(file);
    // Closing flushes the change, so the load reads the damaged bytes.
    file.close();
    EXPECT_FALSE(runTask(store->load("acc", "k")));
  }
}

// An entry whose start is sound and whose header list or key claims far more than the file
// holds: read without bounds, Qt reserves gigabytes for it.
QByteArray entryClaiming(quint32 headerCount, quint32 keyLength, const QDateTime& dropAt) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_4);
  out << quint32(0x4d43'4531) << dropAt;
  // QDataStream stores a string as a 32-bit byte length followed by its data. A bare number here
  // therefore reads as the key's length, with just 16 bytes behind it.
  if (keyLength) {
    out << keyLength;
    return bytes + QByteArray(16, 'k');
  }
  // Everything up to the header count is well formed, so a reader gets as far as the count and
  // then finds 64 filler bytes where the headers should be.
  out << QString("k") << dropAt << dropAt << QByteArray("\"1\"") << QByteArray() << qint32(200) << headerCount;
  return bytes + QByteArray(64, 'h');
}

TEST_F(ResponseCacheStoreTest, GarbageEntriesAreReadAsAbsentAndRemoved) {
  auto store = openStore();
  QByteArray noise(4096, Qt::Uninitialized);
  // The fixed seed gives the same noise in every run, so a failure can be repeated.
  QRandomGenerator generator(17);
  for (char& byte : noise) byte = char(generator.bounded(256));
  // The drop time lies three days ahead, so the two crafted entries cannot be turned away merely
  // for being expired.
  const QDateTime later = now.addDays(3);
  const std::vector<std::pair<const char*, QByteArray>> damages = {
      {"random bytes", noise},
      {"huge header count", entryClaiming(0x7fff'ffff, 0, later)},
      {"huge key length", entryClaiming(0, 0x7fff'fff0, later)},
  };
  // No save has run yet in this test, so the account's folder is made by hand.
  ASSERT_TRUE(QDir().mkpath(folder() + "/acc"));
  for (const auto& [name, bytes] : damages) {
    SCOPED_TRACE(name);
    QFile file(folder() + "/acc/k");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_FALSE(runTask(store->load("acc", "k")));
    EXPECT_FALSE(QFileInfo::exists(file.fileName()));
  }
}

TEST_F(ResponseCacheStoreTest, WorkOnOneKeyRunsInOrder) {
  auto store = openStore();
  const QByteArray big(8 * 1024 * 1024, 'b');
  // Not awaited one by one: the load must still see the whole second write.
  auto first = store->save("acc", entry("k", "small"));
  // 8 MiB against a few bytes: if the load overtook this write, it would show as a missing entry
  // or a wrong size.
  auto second = store->save("acc", entry("k", big));
  auto loaded = store->load("acc", "k");
  runTask(std::move(first));
  runTask(std::move(second));
  const std::optional<CacheEntry> seen = runTask(std::move(loaded));
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->response.data.size(), big.size());
}

TEST_F(ResponseCacheStoreTest, ClearingRunsInOrderWithTheSavesAroundIt) {
  auto store = openStore();
  const QByteArray big(2 * 1024 * 1024, 'b');
  // Repeated because work running out of order may still happen to end correctly in a single
  // round.
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    // Not awaited one by one: the clearing must take the first save and spare the second.
    auto before = store->save("acc", entry("a", big));
    auto cleared = store->clearAccount("acc");
    auto after = store->save("acc", entry("b", big));
    runTask(std::move(before));
    runTask(std::move(cleared));
    runTask(std::move(after));
    EXPECT_EQ(files(), QStringList{"acc/b"});
    // Empties the folder so that a leftover "b" cannot pass for the next round's save.
    runTask(store->clearAll());
    EXPECT_TRUE(files().isEmpty());
  }
}

}  // namespace
