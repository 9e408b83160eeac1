/*
 * Keeps a SQLite table of file names, expiry times and last uses beside a folder of files, with
 * the folder as the authority on what exists. Construction opens the table and tests it with a
 * query; the later reads and writes run inside guarded, which answers a database error by
 * recreating the table from the folder and repeating the work. load brings table and folder into
 * agreement and hands the result to the caller, while put, remove and touch carry later changes to
 * disk.
 */
#include "image_cache_index.h"

#include "images_logging.h"
#include "owner_only_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace morvik::images {

namespace {

constexpr auto kSchema =
    "CREATE TABLE IF NOT EXISTS files (name TEXT PRIMARY KEY, valid_till INTEGER NOT NULL,"
    " touched INTEGER NOT NULL) WITHOUT ROWID;";

}  // namespace

ImageCacheIndex::ImageCacheIndex(QString indexPath, QString folder, qint64 stalePeriodMs)
    : indexPath_(std::move(indexPath)), folder_(std::move(folder)), stalePeriodMs_(stalePeriodMs) {
  // The pictures and tiles tell what the learner studied and where they drove: the user's alone.
  storage::makeOwnerOnlyFolder(folder_);
  storage::makeOwnerOnlyFolder(QFileInfo(indexPath_).absolutePath());
  try {
    open();
    // Reads the table at once, so that damage shows here and not at the first real use.
    db_->prepare(QStringLiteral("SELECT count(*) FROM files")).step();
  } catch (const net::SqliteError& error) {
    qCDebug(lcImages) << "picture index" << indexPath_ << "unreadable, rebuilt:" << error.what();
    // An error from this second attempt is not caught and leaves the constructor.
    rebuild();
  }
}

ImageCacheIndex::~ImageCacheIndex() = default;

void ImageCacheIndex::open() {
  // SQLite gives the -wal and -shm files the database file's mode: created private first,
  // and those of an earlier version mended.
  QFile file(indexPath_);
  if (!file.exists()) {
    // SQLite accepts an empty file as a new database, so creating it beforehand does no harm.
    file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner);
    file.close();
  }
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) storage::restrictToOwner(indexPath_ + QLatin1String(suffix));
  db_ = std::make_unique<net::SqliteDatabase>(indexPath_);
  db_->execute(QString::fromLatin1(kSchema));
}

void ImageCacheIndex::rebuild() {
  // The connection goes before its files do. The side files go too, since SQLite could apply a
  // leftover log to the new database.
  db_.reset();
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(indexPath_ + QLatin1String(suffix));
  open();
  db_->execute(QStringLiteral("BEGIN"));
  const auto files = QDir(folder_).entryInfoList(QDir::Files);
  for (const QFileInfo& file : files) {
    // The true dates are lost, so the file's modification time stands for its last use: modified
    // at 1000 with a stale period of 500 gives valid_till 1500 and touched 1000.
    const qint64 modified = file.lastModified().toMSecsSinceEpoch();
    db_->prepare(QStringLiteral("INSERT OR REPLACE INTO files VALUES (?, ?, ?)"))
        .bind(1, file.fileName())
        .bind(2, modified + stalePeriodMs_)
        .bind(3, modified)
        .run();
  }
  db_->execute(QStringLiteral("COMMIT"));
}

// Work can run twice, so it must give the same result when started over. A second database failure
// is only logged: callers get no exception and the change may be missing on disk.
template <typename Work>
void ImageCacheIndex::guarded(Work work) {
  try {
    work();
  } catch (const net::SqliteError& error) {
    qCDebug(lcImages) << "picture index" << indexPath_ << "failed, rebuilt:" << error.what();
    try {
      rebuild();
      work();
    } catch (const net::SqliteError& again) {
      qCWarning(lcImages) << "picture index" << indexPath_ << "unusable:" << again.what();
    }
  }
}

QHash<QString, CachedFile> ImageCacheIndex::load() {
  QHash<QString, CachedFile> entries;
  guarded([&] {
    // A first run may have failed after reading some rows.
    entries.clear();
    auto rows = db_->prepare(QStringLiteral("SELECT name, valid_till, touched FROM files"));
    while (rows.step()) entries.insert(rows.text(0), {rows.integer(1), rows.integer(2)});
  });

  QStringList gone;
  QSet<QString> present;
  const auto files = QDir(folder_).entryInfoList(QDir::Files);
  for (const QFileInfo& file : files) {
    present.insert(file.fileName());
    if (!entries.contains(file.fileName())) {
      const qint64 modified = file.lastModified().toMSecsSinceEpoch();
      entries.insert(file.fileName(), {modified + stalePeriodMs_, modified});
      // Stored right away, so the next load finds the row.
      put(file.fileName(), entries.value(file.fileName()));
    }
  }
  for (auto it = entries.begin(); it != entries.end();) {
    if (present.contains(it.key())) {
      ++it;
    } else {
      gone.append(it.key());
      // erase returns the following entry, so the iterator advances only in the other branch.
      it = entries.erase(it);
    }
  }
  if (!gone.isEmpty()) remove(gone);
  return entries;
}

void ImageCacheIndex::put(const QString& name, const CachedFile& file) {
  guarded([&] {
    db_->prepare(QStringLiteral("INSERT OR REPLACE INTO files VALUES (?, ?, ?)"))
        .bind(1, name)
        .bind(2, file.validTill)
        .bind(3, file.touched)
        .run();
  });
}

void ImageCacheIndex::remove(const QStringList& names) {
  guarded([&] {
    db_->execute(QStringLiteral("BEGIN"));
    // A name without a row deletes nothing.
    for (const QString& name : names) db_->prepare(QStringLiteral("DELETE FROM files WHERE name = ?")).bind(1, name).run();
    db_->execute(QStringLiteral("COMMIT"));
  });
}

void ImageCacheIndex::touch(const QHash<QString, qint64>& lastUse) {
  guarded([&] {
    db_->execute(QStringLiteral("BEGIN"));
    // UPDATE, not INSERT: a use noted for a file removed since does not bring its row back.
    for (auto it = lastUse.begin(); it != lastUse.end(); ++it)
      db_->prepare(QStringLiteral("UPDATE files SET touched = ? WHERE name = ?")).bind(1, it.value()).bind(2, it.key()).run();
    db_->execute(QStringLiteral("COMMIT"));
  });
}

}  // namespace morvik::images
