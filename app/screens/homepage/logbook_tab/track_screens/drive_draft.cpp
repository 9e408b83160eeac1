/*
 * Keeps a drive under edit as an append-only file of tagged records, and reads such files back.
 * The write methods build a record in memory and hand it to append(), which writes it in one go
 * and has syncSoon() bring it to the disk at a limited rate. read() takes the records in file
 * order, so a later form, signature or recording flag replaces an earlier one. DriveDraftFile
 * remembers the waypoints and signatures it has put down, and resume() fills that memory from a
 * draft that was read.
 */
#include "drive_draft.h"

#include "intl_localizations.h"
#include "provider/exam.h"
#include "utils/storage/owner_only_files.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUuid>
#include <QtEndian>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcDriveDraft, "morvik.logbook.draft")

using Json = nlohmann::ordered_json;

constexpr char kMagic[] = "MVKD";
constexpr qsizetype kHeaderSize = 5;  // kind and length
// The start flag's byte, then latitude, longitude, accuracy and time at 8 bytes each: 33 in all,
// at offsets 0, 1, 9, 17 and 25. readWaypoints() relies on the same layout.
constexpr qsizetype kWaypointSize = 1 + 4 * 8;

// toStdString() encodes as UTF-8, which the JSON library's dump() insists on: it throws on other
// bytes.
std::string utf8(const QString& text) { return text.toStdString(); }

QString textOf(const Json& value) {
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

std::optional<QString> optionalTextOf(const Json& value) {
  // Null, a missing key and a wrong type all read as absent, while an empty string stays a
  // present, empty text.
  if (!value.is_string()) return std::nullopt;
  return textOf(value);
}

std::optional<DateTime> timeOf(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  return DateTime::fromMicrosecondsSinceEpoch(value.get<qint64>(), false);
}

Json optional(const std::optional<QString>& text) { return text ? Json(utf8(*text)) : Json(nullptr); }
Json optional(const std::optional<DateTime>& time) {
  return time ? Json(time->microsecondsSinceEpoch()) : Json(nullptr);
}

Json texts(const QStringList& list) {
  Json array = Json::array();
  for (const QString& text : list) array.push_back(utf8(text));
  return array;
}

QStringList textsOf(const Json& value) {
  QStringList list;
  // An item that is not a string becomes an empty text, so the items after it keep their
  // positions.
  if (value.is_array())
    for (const Json& item : value) list << textOf(item);
  return list;
}

QByteArray dumped(const Json& value) { return QByteArray::fromStdString(value.dump()); }

Json formJson(const LogbookEntryForm& form) {
  return {{"car", optional(form.carId)},
          {"companion", optional(form.companionId)},
          {"date", form.dateTime.microsecondsSinceEpoch()},
          {"start", utf8(form.startText)},
          {"distance", utf8(form.distanceText)},
          {"end", utf8(form.endText)},
          {"startEdited", optional(form.startEdited)},
          {"distanceEdited", optional(form.distanceEdited)},
          {"endEdited", optional(form.endEdited)},
          {"waypoints", texts(form.waypoints)},
          {"weather", texts(form.weatherKeys)},
          {"road", texts(form.roadKeys)},
          {"storedStudentSignature", form.storedStudentSignature},
          {"storedCompanionSignature", form.storedCompanionSignature}};
}

// The form of the record; the signatures drawn come in records of their own.
void readForm(const Json& json, LogbookEntryForm& form) {
  // The null default makes a missing key read like a stored null. value() throws on anything but
  // an object, so read() checks for one before it calls this.
  form.carId = optionalTextOf(json.value("car", Json()));
  form.companionId = optionalTextOf(json.value("companion", Json()));
  // The only field that keeps its former value when the record has no usable one, as a form cannot
  // be without a date.
  form.dateTime = timeOf(json.value("date", Json())).value_or(form.dateTime);
  form.startText = textOf(json.value("start", Json()));
  form.distanceText = textOf(json.value("distance", Json()));
  form.endText = textOf(json.value("end", Json()));
  form.startEdited = timeOf(json.value("startEdited", Json()));
  form.distanceEdited = timeOf(json.value("distanceEdited", Json()));
  form.endEdited = timeOf(json.value("endEdited", Json()));
  form.waypoints = textsOf(json.value("waypoints", Json()));
  form.weatherKeys = textsOf(json.value("weather", Json()));
  form.roadKeys = textsOf(json.value("road", Json()));
  form.storedStudentSignature = json.value("storedStudentSignature", false);
  form.storedCompanionSignature = json.value("storedCompanionSignature", false);
}

// Little-endian, as the file keeps it; `at` moves past what was put there.
template <class Value>
void put(char*& at, Value value) {
  // Copies byte by byte in effect, so the target needs no alignment; with a flag byte ahead of
  // each waypoint's numbers it mostly has none.
  qToLittleEndian(value, at);
  // The width in the file is that of the argument's type, which is why callers cast to quint32 or
  // quint64 explicitly.
  at += sizeof value;
}

// Goes through the bit pattern, so each double comes back exactly as written, the NaN for a
// missing accuracy included.
double realAt(const char* at) { return std::bit_cast<double>(qFromLittleEndian<quint64>(at)); }

// A record's kind and length, then room for its payload.
QByteArray recordWithRoom(char kind, qsizetype payloadSize) {
  // The payload's bytes are left uninitialized: the caller has to fill all of them before the
  // record is written.
  QByteArray record(kHeaderSize + payloadSize, Qt::Uninitialized);
  char* at = record.data();
  *at++ = kind;
  put(at, quint32(payloadSize));
  return record;
}

QByteArray recordOf(char kind, const QByteArray& payload) {
  QByteArray record = recordWithRoom(kind, payload.size());
  std::copy(payload.begin(), payload.end(), record.data() + kHeaderSize);
  return record;
}

// The 'W' record: the distance after the batch, then each waypoint, written in their place.
QByteArray waypointsRecord(const LogbookTrackingResult& route, std::size_t from) {
  // `from` must not exceed the number of waypoints, as the subtraction is unsigned. With 5
  // waypoints and `from` 3 the payload is 8 + 2 * 33 = 74 bytes, and the record 79 with its
  // header.
  QByteArray bytes = recordWithRoom('W', 8 + qsizetype(route.waypoints.size() - from) * kWaypointSize);
  char* at = bytes.data() + kHeaderSize;
  put(at, std::bit_cast<quint64>(route.distance));
  // Walked, not indexed: a deque finds each index anew.
  for (auto next = route.waypoints.begin() + qsizetype(from); next != route.waypoints.end(); ++next) {
    const LogbookWaypoint& point = *next;
    *at++ = char(point.start ? 1 : 0);
    put(at, std::bit_cast<quint64>(point.latitude));
    put(at, std::bit_cast<quint64>(point.longitude));
    // A waypoint has a fixed size, so an absent accuracy needs a value of its own: NaN, which
    // readWaypoints() turns back into none.
    put(at, std::bit_cast<quint64>(point.accuracy.value_or(std::numeric_limits<double>::quiet_NaN())));
    put(at, quint64(point.time.microsecondsSinceEpoch()));
  }
  return bytes;
}

bool readWaypoints(const QByteArray& payload, LogbookTrackingResult& route) {
  // Checked before the route is touched, so a malformed record changes nothing in it. 74 bytes
  // pass, as 66 is twice 33; 75 do not.
  if (payload.size() < 8 || (payload.size() - 8) % kWaypointSize != 0) return false;
  route.distance = realAt(payload.constData());
  for (qsizetype at = 8; at < payload.size(); at += kWaypointSize) {
    const char* bytes = payload.constData() + at;
    const double accuracy = realAt(bytes + 17);
    route.waypoints.push_back({bytes[0] != 0, realAt(bytes + 1), realAt(bytes + 9),
                               std::isnan(accuracy) ? std::nullopt : std::optional(accuracy),
                               DateTime::fromMicrosecondsSinceEpoch(qint64(qFromLittleEndian<quint64>(bytes + 25)), false)});
  }
  return true;
}

DriveDraftFile::Durability completed(DriveDraftFile::Durability durability) {
  // Only a function the caller left empty is filled in. The steady clock never runs backwards, so
  // a change of the system's time cannot upset the intervals in syncSoon().
  if (!durability.monotonicMs)
    durability.monotonicMs = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
  if (!durability.sync)
    durability.sync = [](int descriptor) {
#ifdef Q_OS_WIN
      _commit(descriptor);
#else
      ::fsync(descriptor);
#endif
    };
  return durability;
}

}  // namespace

DriveDraftFile::DriveDraftFile(Durability durability) : durability_(completed(std::move(durability))) {
  syncTimer_.setSingleShot(true);
  // The timer is also the connection's context and a member of this object, so the lambda cannot
  // run once the object is gone.
  QObject::connect(&syncTimer_, &QTimer::timeout, &syncTimer_, [this] { sync(); });
}

// The file is still open here, since members are destroyed after this body. After remove() there
// is nothing left to sync.
DriveDraftFile::~DriveDraftFile() { sync(); }

std::unique_ptr<DriveDraftFile> DriveDraftFile::create(const QString& folder, const QString& learnerId,
                                                       const QString& entryId, Durability durability) {
  if (!storage::makeOwnerOnlyFolder(folder)) {
    qCWarning(lcDriveDraft) << "the folder of kept drives cannot be made:" << folder;
    return nullptr;
  }
  std::unique_ptr<DriveDraftFile> draft(new DriveDraftFile(std::move(durability)));
  // The random name keeps drives apart without looking at the folder; the suffix has to match the
  // filter in of().
  const QString path = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".drive"_qs);
  if (!draft->open(path, true)) return nullptr;
  // With its header in one write: a file is a kept drive from its first byte on.
  draft->append(QByteArray(kMagic) + recordOf('H', dumped({{"learner", utf8(learnerId)}, {"entry", utf8(entryId)}})));
  return draft;
}

std::unique_ptr<DriveDraftFile> DriveDraftFile::resume(const DriveDraft& kept, Durability durability) {
  std::unique_ptr<DriveDraftFile> draft(new DriveDraftFile(std::move(durability)));
  if (!draft->open(kept.path, false)) return nullptr;
  // What was read counts as written already: with 120 waypoints kept, a route of 125 adds a record
  // of five. The signatures below are likewise written again only if they change.
  draft->waypointsWritten_ = kept.route.waypoints.size();
  draft->studentSignature_ = kept.form.newStudentSignature;
  draft->companionSignature_ = kept.form.newCompanionSignature;
  return draft;
}

bool DriveDraftFile::open(const QString& path, bool create) {
  file_.setFileName(path);
  // Unbuffered, so that a write reaches the kernel before it returns. The sync works on the
  // descriptor alone and would miss bytes held in a buffer of Qt's.
  QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
  // NewOnly makes the open fail on a file that exists, so a new drive can never be appended to
  // another one.
  if (create) mode |= QIODevice::NewOnly;
  // The permissions take effect when the file is created, so there is no moment at which others
  // could read it.
  if (file_.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return true;
  qCWarning(lcDriveDraft) << "the drive cannot be kept in" << path << ":" << file_.errorString();
  return false;
}

void DriveDraftFile::writeRecord(char kind, const QByteArray& payload) { append(recordOf(kind, payload)); }

void DriveDraftFile::append(const QByteArray& bytes) {
  // After remove() the file is closed, so late calls end here and cannot start the sync timer
  // again.
  if (!file_.isOpen()) return;
  // One write: a record is in the file whole, or cut short at its end.
  if (file_.write(bytes) != bytes.size()) qCWarning(lcDriveDraft) << "the drive could not be kept:" << file_.errorString();
  syncSoon();
}

void DriveDraftFile::writeForm(const LogbookEntryForm& form) {
  // Written whole at each call, without a comparison; read() keeps the last one.
  writeRecord('F', dumped(formJson(form)));
  const auto signature = [this](const char* person, const std::optional<QByteArray>& png,
                                std::optional<QByteArray>& written) {
    // Compares presence as well as content: a drive that was never signed writes no signature
    // record, and an unchanged image is not repeated with each form.
    if (png == written) return;
    written = png;
    // A signature that was cleared is written as null, since an append-only file can only take
    // back the earlier image by a later record.
    writeRecord('S', dumped({{"person", person}, {"png", png ? Json(png->toBase64().toStdString()) : Json(nullptr)}}));
  };
  signature("student", form.newStudentSignature, studentSignature_);
  signature("companion", form.newCompanionSignature, companionSignature_);
}

void DriveDraftFile::writeRoute(const LogbookTrackingResult& route) {
  // A route emptied (a fresh recording) is written again from its start.
  if (route.waypoints.size() < waypointsWritten_) waypointsWritten_ = 0;
  if (route.waypoints.size() == waypointsWritten_) return;
  append(waypointsRecord(route, waypointsWritten_));
  waypointsWritten_ = route.waypoints.size();
}

void DriveDraftFile::writeRecording(bool recording) { writeRecord('R', QByteArray(1, recording ? '\1' : '\0')); }

void DriveDraftFile::remove() {
  // The pending sync is dropped first, so neither the timer nor the destructor has work left.
  // Closing before the removal matters on Windows, where an open file usually cannot be deleted,
  // and it is what makes append() ignore later calls.
  syncTimer_.stop();
  unsynced_ = false;
  if (file_.isOpen()) file_.close();
  file_.remove();
}

void DriveDraftFile::syncSoon() {
  unsynced_ = true;
  const qint64 now = durability_.monotonicMs();
  const qint64 interval = kSyncInterval.count();
  // The first write syncs at once, later ones at most every 5000 ms. After a sync at 1000, a write
  // at 3000 starts the timer with 5000 - 2000 = 3000 ms, and writes up to 6000 share that sync. If
  // the event loop is held up past then, the next write syncs by itself.
  if (!lastSyncMs_ || now - *lastSyncMs_ >= interval) {
    sync();
  } else if (!syncTimer_.isActive()) {
    syncTimer_.start(int(interval - (now - *lastSyncMs_)));
  }
}

void DriveDraftFile::sync() {
  syncTimer_.stop();
  if (!unsynced_ || !file_.isOpen()) return;
  durability_.sync(file_.handle());
  // Read after the sync, so that the interval starts at its end and a slow disk is not asked again
  // straight away.
  lastSyncMs_ = durability_.monotonicMs();
  unsynced_ = false;
}

namespace drive_drafts {

QString folder() { return QDir(Exam::applicationSupportFolder()).filePath(u"drives"_qs); }

std::optional<DriveDraft> read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith(kMagic)) return std::nullopt;
  DriveDraft draft;
  draft.path = path;
  bool headed = false;
  // Starts behind the four magic bytes and goes on only while a whole record header is left.
  for (qsizetype at = 4; at + kHeaderSize <= bytes.size();) {
    const char kind = bytes[at];
    const qsizetype length = qFromLittleEndian<quint32>(bytes.constData() + at + 1);
    if (at + kHeaderSize + length > bytes.size()) break;  // cut short: the process ended there
    const QByteArray payload = bytes.mid(at + kHeaderSize, length);
    at += kHeaderSize + length;
    // The binary kinds are dealt with before the parser below, which would reject their payloads
    // and end the reading.
    if (kind == 'W') {
      if (!readWaypoints(payload, draft.route)) break;
      continue;
    }
    if (kind == 'R') {
      draft.recording = payload == "\1";
      continue;
    }
    const Json json = Json::parse(payload.constData(), payload.constData() + payload.size(), nullptr, false);
    // With exceptions off, a payload that cannot be parsed yields a discarded value, which is no
    // object. Reading ends there and keeps what came before; an object of an unknown kind is
    // passed over.
    if (!json.is_object()) break;
    if (kind == 'H') {
      headed = true;
      draft.learnerId = textOf(json.value("learner", Json()));
      draft.entryId = textOf(json.value("entry", Json()));
    } else if (kind == 'F') {
      readForm(json, draft.form);
    } else if (kind == 'S') {
      // Null or a missing key leaves the signature empty, and that replaces an image from an
      // earlier record. Any person other than "student" counts as the companion.
      const Json png = json.value("png", Json());
      std::optional<QByteArray> signature;
      if (png.is_string()) signature = QByteArray::fromBase64(QByteArray::fromStdString(png.get<std::string>()));
      (json.value("person", std::string()) == "student" ? draft.form.newStudentSignature
                                                        : draft.form.newCompanionSignature) = signature;
    }
  }
  // Without its header a file names no learner, so it is no draft, whatever else it holds.
  if (!headed) return std::nullopt;
  return draft;
}

std::vector<DriveDraft> of(const QString& folder, const QString& learnerId) {
  std::vector<DriveDraft> drafts;
  // A header without a learner reads as an empty id, so an empty id asked for here would match
  // such files.
  if (learnerId.isEmpty()) return drafts;
  QFileInfoList files = QDir(folder).entryInfoList({u"*.drive"_qs}, QDir::Files);
  // The age is that of the last write to the file, not the date in the form.
  std::sort(files.begin(), files.end(),
            [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
  for (const QFileInfo& file : files) {
    std::optional<DriveDraft> draft = read(file.filePath());
    if (!draft) {
      qCWarning(lcDriveDraft) << "a kept drive cannot be read:" << file.filePath();
      continue;
    }
    // Drives of other learners are passed over silently and their files stay.
    if (draft->learnerId == learnerId) drafts.push_back(std::move(*draft));
  }
  return drafts;
}

QString description(const DriveDraft& draft) {
  const DateTime& at = draft.form.dateTime;
  // Day, month, hour and minute are padded to two digits: day 5 of month 3 at 9:07 reads "05.03."
  // and "09:07".
  QStringList lines{IntlLocalizations::i18n(
      u"Fahrt vom {date} um {time} Uhr"_qs,
      {{u"date"_qs, QStringLiteral("%1.%2.%3").arg(at.day(), 2, 10, QChar(u'0')).arg(at.month(), 2, 10, QChar(u'0')).arg(at.year())},
       {u"time"_qs, QStringLiteral("%1:%2").arg(at.hour(), 2, 10, QChar(u'0')).arg(at.minute(), 2, 10, QChar(u'0'))}})};
  // A recorded distance goes before a typed one; with neither, the line is left out.
  if (!draft.route.waypoints.empty())
    lines << IntlLocalizations::i18n(u"{kilometres} km aufgezeichnet"_qs,
                                     {{u"kilometres"_qs, recordedKilometers(draft.route.distance)}});
  else if (!draft.form.distanceText.isEmpty())
    lines << IntlLocalizations::i18n(u"Distanz: {kilometres} km"_qs, {{u"kilometres"_qs, draft.form.distanceText}});
  if (!draft.form.waypoints.isEmpty()) lines << draft.form.waypoints.join(u" - "_qs);
  return lines.join(u'\n');
}

void remove(const QString& path) {
  if (!QFile::remove(path)) qCWarning(lcDriveDraft) << "a kept drive could not be removed:" << path;
}

}  // namespace drive_drafts

}  // namespace morvik
