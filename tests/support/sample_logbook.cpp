/*
 * Keeps the app's logbook writes in the sample store and lays them over the logbook the back-end
 * answers with. The handlers for drives, cars and companions put one JSON record under the
 * learner's account and a kind; a deletion puts a null. The filter on the logbook's GET replays
 * these records over the three lists, so the base data is not edited. Handlers that need a
 * record's present state read it back through that same GET. The kinds the handlers write must
 * match those in kLists, or the writes stay unseen.
 */
#include "sample_logbook.h"

#include "form_parts.h"
#include "sample_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QtEndian>

namespace morvik::test {

namespace {

const QString kLogbook = u"/v2/student/logbook"_qs;

ScriptedResponse jsonAnswer(const QJsonObject& object, int status = 200) {
  ScriptedResponse response;
  response.status = status;
  response.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
  response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
  return response;
}

// Eight digits of a UUID follow the kind, as in "entry-1a2b3c4d"; there is no slash in it, so
// lastSegment finds the id whole at the end of a path.
QString freshId(const QString& kind) { return kind + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8); }

QString lastSegment(const QString& path) { return path.section(u'/', -1); }

// A sent signature, kept and served as uploaded; its size from the picture's header.
QJsonObject signature(SampleStore& store, const QByteArray& png) {
  const QString id = freshId(u"img"_qs);
  // A PNG starts with 8 bytes of signature, then the 4-byte length and 4-byte name of its first
  // chunk, so the width lies at byte 16 and the height at byte 20, both big-endian. Shorter data
  // or another format gets the size 0 by 0.
  const bool isPng = png.size() >= 24 && png.startsWith("\x89PNG");
  return {{u"id"_qs, id},
          {u"url"_qs, keepSampleUpload(store, id, png)},
          {u"width"_qs, isPng ? qint64(qFromBigEndian<quint32>(png.constData() + 16)) : 0},
          {u"height"_qs, isPng ? qint64(qFromBigEndian<quint32>(png.constData() + 20)) : 0},
          {u"blur_hash"_qs, QJsonValue()},
          {u"size"_qs, png.size()}};
}

// The logbook's records of a list by id, as the learner's logbook holds them now.
QJsonObject current(FakeBackend& backend, const RecordedRequest& request, const char16_t* list, const QString& id) {
  for (const QJsonValue& record : sampleDocument(backend, request, kLogbook)[QStringView(list)].toArray())
    if (record[u"id"].toString() == id) return record.toObject();
  return {};
}

// What a list holds after the writes of its kind: each replaces the record of its id, or is
// added; a written null takes the record out.
QJsonArray written(QJsonArray list, const std::vector<SampleRecord>& writes) {
  for (const SampleRecord& write : writes) {
    const QJsonDocument record = QJsonDocument::fromJson(write.body);
    // With a, b and c listed, writes of b, a null for c and a new d give a, the new b, d: a
    // replacement goes in where the old record was, and an unknown id leaves "at" on the list's
    // end.
    qsizetype at = 0;
    while (at < list.size() && list[at][u"id"].toString() != write.key) ++at;
    if (at < list.size()) list.removeAt(at);
    if (record.isObject()) list.insert(at, record.object());
  }
  return list;
}

constexpr std::pair<const char16_t*, const char16_t*> kLists[] = {
    {u"entries", u"logbook.entry"}, {u"cars", u"logbook.car"}, {u"companions", u"logbook.companion"}};

ScriptedResponse saveDrive(FakeBackend& backend, SampleStore& store, const RecordedRequest& request, const QString& id) {
  QJsonObject drive;
  // A new signature replaces the stored one here, not in the drive, so the parts may come in any
  // order. A fresh id finds no stored drive.
  QJsonObject stored = current(backend, request, u"entries", id);
  for (const FormPart& part : formParts(request)) {
    if (part.name == u"body") {
      drive = QJsonDocument::fromJson(part.data).object();
    } else if (part.name == u"signature_student" || part.name == u"signature_companion") {
      stored[part.name] = signature(store, part.data);
    }
  }
  if (drive.isEmpty()) return jsonAnswer({{u"message"_qs, u"no body"_qs}}, 400);
  // The flag must be taken before the points are dropped: three points give true, an empty or
  // absent list false.
  drive[u"has_data_points"_qs] = !drive.value(u"data_points").toArray().isEmpty();
  drive.remove(u"data_points"_qs);
  drive[u"id"_qs] = id;
  // The stored signatures overwrite whatever the body says of them; for the rest, the body
  // replaces the old drive entirely.
  for (const QString& key : {u"signature_student"_qs, u"signature_companion"_qs}) drive[key] = stored.value(key);
  store.put(sampleAccountOf(backend, request), u"logbook.entry"_qs, id, QJsonDocument(drive).toJson(QJsonDocument::Compact));
  return jsonAnswer(drive);
}

// A car or companion as sent, under its id.
ScriptedResponse saveRecord(FakeBackend& backend, SampleStore& store, const RecordedRequest& request,
                            const QString& kind, const QString& id) {
  QJsonObject record = QJsonDocument::fromJson(request.body).object();
  record[u"id"_qs] = id;
  store.put(sampleAccountOf(backend, request), kind, id, QJsonDocument(record).toJson(QJsonDocument::Compact));
  return jsonAnswer(record);
}

// Takes the record out; the answer is the record it was, or 204 when `echo` is off.
ScriptedResponse removeRecord(FakeBackend& backend, SampleStore& store, const RecordedRequest& request,
                              const char16_t* list, const QString& kind, bool echo) {
  const QString id = lastSegment(request.path);
  // Read before the null is stored, as the logbook no longer lists the record afterwards.
  const QJsonObject record = current(backend, request, list, id);
  // The null has to stay in the store: with the row merely gone, a record of the base answer would
  // show up again.
  store.put(sampleAccountOf(backend, request), kind, id, "null");
  if (echo) return jsonAnswer(record);
  ScriptedResponse response;
  response.status = 204;
  return response;
}

}  // namespace

void addSampleLogbook(FakeBackend& backend, SampleStore& store) {
  // The lambdas hold references, so the back-end and the store must live as long as answers are
  // asked for.
  backend.addAnswerFilter("GET", kLogbook, [&backend, &store](const RecordedRequest& request, ScriptedResponse& response) {
    std::optional<QJsonObject> logbook = sampleAnswerObject(response);
    if (!logbook) return;
    const QString account = sampleAccountOf(backend, request);
    bool changed = false;
    for (const auto& [list, kind] : kLists) {
      const std::vector<SampleRecord> writes = store.all(account, QString::fromUtf16(kind));
      if (writes.empty()) continue;
      (*logbook)[QString::fromUtf16(list)] = written((*logbook)[QStringView(list)].toArray(), writes);
      changed = true;
    }
    // Without writes the answer keeps its own body and ETag.
    if (changed) replaceSampleBody(response, QJsonDocument(*logbook).toJson(QJsonDocument::Compact));
  });

  backend.addHandler("POST", kLogbook + u"/entry"_qs, [&backend, &store](const RecordedRequest& request) {
    return saveDrive(backend, store, request, freshId(u"entry"_qs));
  });
  backend.addHandler("PATCH", kLogbook + u"/entry/*"_qs, [&backend, &store](const RecordedRequest& request) {
    return saveDrive(backend, store, request, lastSegment(request.path));
  });
  backend.addHandler("DELETE", kLogbook + u"/entry/*"_qs, [&backend, &store](const RecordedRequest& request) {
    return removeRecord(backend, store, request, u"entries", u"logbook.entry"_qs, true);
  });
  for (const QString& prefix : {u"car"_qs, u"companion"_qs}) {
    const QString path = kLogbook + u'/' + prefix;
    const QString kind = u"logbook."_qs + prefix;
    backend.addHandler("POST", path, [&backend, &store, prefix, kind](const RecordedRequest& request) {
      return saveRecord(backend, store, request, kind, freshId(prefix));
    });
    backend.addHandler("PATCH", path + u"/*"_qs, [&backend, &store, kind](const RecordedRequest& request) {
      return saveRecord(backend, store, request, kind, lastSegment(request.path));
    });
    const bool echo = prefix == u"companion";
    backend.addHandler("DELETE", path + u"/*"_qs, [&backend, &store, kind, echo](const RecordedRequest& request) {
      return removeRecord(backend, store, request, echo ? u"companions" : u"cars", kind, echo);
    });
  }
}

}  // namespace morvik::test
