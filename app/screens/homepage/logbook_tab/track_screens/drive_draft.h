#pragma once
// A drive being edited, kept on disk until it is saved or discarded: the editor's form, its new
// signatures and the recorded route, appended as they change to a file of its own that only the
// user may read. A crash, a kill or a sign-out loses the last moment at most; the learner's next
// home page offers the drive back.
//
// The file: "MVKD", then records of a kind byte, a little-endian 32-bit length and the payload:
// 'H' the header {"learner", "entry"} (first), 'F' the form, 'S' a signature {"person", "png"},
// 'W' waypoints (the distance after them, then 33 bytes each), 'R' whether the recording runs.
// A record cut short by the end of the process ends the reading; what came before holds.

#include "drive_recorder.h"
#include "logbook_entry_form.h"

#include <QFile>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace morvik {

// What a kept file holds.
struct DriveDraft {
  QString path;
  QString learnerId;
  QString entryId;  // empty: a new drive
  LogbookEntryForm form;
  LogbookTrackingResult route;
  // The recording ran when the file was last written.
  bool recording = false;
};

class DriveDraftFile {
 public:
  // Written data reaches the disk (fsync) at most every kSyncInterval, and at the latest that
  // long after it was written; a process that ends loses nothing the kernel has.
  struct Durability {
    std::function<qint64()> monotonicMs;
    std::function<void(int descriptor)> sync;
  };
  static constexpr std::chrono::milliseconds kSyncInterval{5000};

  // A new file in the folder (made the user's alone); none when it cannot be made.
  static std::unique_ptr<DriveDraftFile> create(const QString& folder, const QString& learnerId,
                                                const QString& entryId, Durability durability = {});
  // Goes on with a kept file after what it holds.
  static std::unique_ptr<DriveDraftFile> resume(const DriveDraft& kept, Durability durability = {});
  // What is written reaches the disk.
  ~DriveDraftFile();

  // The form, and each new signature that differs from the one written last.
  void writeForm(const LogbookEntryForm& form);
  // The route's waypoints after those written already.
  void writeRoute(const LogbookTrackingResult& route);
  void writeRecording(bool recording);
  // Deletes the file; nothing is written afterwards.
  void remove();
  QString path() const { return file_.fileName(); }

 private:
  explicit DriveDraftFile(Durability durability);
  bool open(const QString& path, bool create);
  void writeRecord(char kind, const QByteArray& payload);
  void append(const QByteArray& bytes);
  void syncSoon();
  void sync();

  Durability durability_;
  QFile file_;
  std::size_t waypointsWritten_ = 0;
  std::optional<QByteArray> studentSignature_;
  std::optional<QByteArray> companionSignature_;
  std::optional<qint64> lastSyncMs_;
  bool unsynced_ = false;
  QTimer syncTimer_;
};

namespace drive_drafts {

// The kept drives' folder in the application's data home.
QString folder();
// The kept drives of the learner, oldest first; a file that cannot be read is left alone.
std::vector<DriveDraft> of(const QString& folder, const QString& learnerId);
std::optional<DriveDraft> read(const QString& path);
void remove(const QString& path);
// What the offer to go on with it says: the drive's date and time, its kilometres (recorded, or
// as typed) and its places, a line each.
QString description(const DriveDraft& draft);

}  // namespace drive_drafts

}  // namespace morvik
