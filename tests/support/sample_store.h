#pragma once
// What the sample back-end keeps of the app's writes: records by account, kind and key, in the
// order they were last written. In memory unless a folder is given; there a SQLite file keeps
// them from one run of the back-end to the next.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct sqlite3;

namespace morvik::test {

struct SampleRecord {
  QString key;
  QByteArray body;
};

class SampleStore {
 public:
  // `folder` empty: nothing outlives the store. Throws std::runtime_error when the file cannot be
  // opened.
  explicit SampleStore(const QString& folder = {});
  ~SampleStore();
  SampleStore(const SampleStore&) = delete;
  SampleStore& operator=(const SampleStore&) = delete;

  // The file in a folder.
  static QString fileIn(const QString& folder);

  // Writes the record, or replaces the one of the same account, kind and key (it is then the last).
  void put(const QString& account, const QString& kind, const QString& key, const QByteArray& body);
  std::optional<QByteArray> get(const QString& account, const QString& kind, const QString& key) const;
  // The account's records of a kind, the earliest written first.
  std::vector<SampleRecord> all(const QString& account, const QString& kind) const;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace morvik::test
