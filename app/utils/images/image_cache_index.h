#pragma once
// The picture cache's index on disk: one row per stored file with its freshness and last use.
// Used from one thread at a time. A damaged index is replaced by one rebuilt from the files.

#include "sqlite_database.h"

#include <QHash>
#include <QString>

#include <memory>

namespace morvik::images {

struct CachedFile {
  qint64 validTill = 0;  // milliseconds since the epoch
  qint64 touched = 0;    // last use, milliseconds since the epoch
};

class ImageCacheIndex {
 public:
  // folder holds the files; the index is indexPath. stalePeriodMs dates the files of a rebuild.
  ImageCacheIndex(QString indexPath, QString folder, qint64 stalePeriodMs);
  ~ImageCacheIndex();

  // Every entry whose file exists; files without an entry are taken in, entries without a file
  // dropped.
  QHash<QString, CachedFile> load();
  void put(const QString& name, const CachedFile& file);
  void remove(const QStringList& names);
  void touch(const QHash<QString, qint64>& lastUse);

 private:
  void open();
  void rebuild();
  // Runs work; on a database failure rebuilds the index once and runs it again.
  template <typename Work>
  void guarded(Work work);

  QString indexPath_;
  QString folder_;
  qint64 stalePeriodMs_;
  std::unique_ptr<net::SqliteDatabase> db_;
};

}  // namespace morvik::images
