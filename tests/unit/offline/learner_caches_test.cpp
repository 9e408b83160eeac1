// What a public station's emptying of the cache home leaves: nothing of the learner's.

#include "learner_caches.h"
#include "run_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvik::net {
namespace {

int pictureCacheClearings = 0;

void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
}

TEST(LearnerCachesTest, EveryRegisteredCacheEmptiesAndNothingElseOfTheLearnerStays) {
  QTemporaryDir home;
  registerLearnerCache(u"pictureCache"_qs, [] () -> QCoro::Task<> {
    ++pictureCacheClearings;
    co_return;
  });
  for (const char* entry : {"http_cache/anonymous/entry", "qmlcache/page.qmlc", "qtshadercache-x86_64/blob",
                            "pictureCache/3f2a", "pictureCache.db", "pictureCache.db-wal", "tileCache/9c1e",
                            "tileCache.db", "Fahrtenbuch.pdf", "export/Fahrtenbuch (1).pdf", ".hidden"})
    touch(home.filePath(QString::fromUtf8(entry)));

  test::runTask(clearLearnerCaches(home.path()));
  EXPECT_EQ(pictureCacheClearings, 1);
  // The response cache and the registered caches empty themselves; Qt's compiled QML stays.
  EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"http_cache", "pictureCache", "pictureCache.db", "pictureCache.db-wal", "qmlcache",
                         "qtshadercache-x86_64"}));
}

}  // namespace
}  // namespace morvik::net
