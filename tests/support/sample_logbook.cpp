#include "sample_logbook.h"

#include "fixture_dates.h"
#include "form_parts.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <memory>

namespace morvik::test {

namespace {

QJsonObject readLogbook(const QString& path) { return QJsonDocument::fromJson(readStoryFixture(path)).object(); }

ScriptedResponse jsonAnswer(const QJsonObject& object, int status = 200) {
  ScriptedResponse response;
  response.status = status;
  response.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
  response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
  return response;
}

QString freshId(const QString& kind) { return kind + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8); }

QString lastSegment(const QString& path) { return path.section(u'/', -1); }

QJsonObject signature(const QString& id) {
  return {{u"id"_qs, id},         {u"url"_qs, u"/media/signature.png"_qs}, {u"width"_qs, 160},
          {u"height"_qs, 64},     {u"blur_hash"_qs, QJsonValue()},         {u"size"_qs, 444}};
}

// The drives as the back-end keeps them, by id; changed and created ones replace them.
using Drives = QHash<QString, QJsonObject>;

ScriptedResponse saveDrive(Drives& drives, const RecordedRequest& request, const QString& id) {
  QJsonObject drive;
  QJsonObject stored = drives.value(id);
  for (const FormPart& part : formParts(request)) {
    if (part.name == u"body") {
      drive = QJsonDocument::fromJson(part.data).object();
    } else if (part.name == u"signature_student" || part.name == u"signature_companion") {
      stored[part.name] = signature(freshId(u"img"_qs));
    }
  }
  if (drive.isEmpty()) return jsonAnswer({{u"message"_qs, u"no body"_qs}}, 400);
  drive[u"has_data_points"_qs] = !drive.value(u"data_points").toArray().isEmpty();
  drive.remove(u"data_points"_qs);
  drive[u"id"_qs] = id;
  for (const QString& key : {u"signature_student"_qs, u"signature_companion"_qs}) drive[key] = stored.value(key);
  drives.insert(id, drive);
  return jsonAnswer(drive);
}

ScriptedResponse echo(const RecordedRequest& request, const QString& id) {
  QJsonObject record = QJsonDocument::fromJson(request.body).object();
  record[u"id"_qs] = id;
  return jsonAnswer(record);
}

}  // namespace

void addSampleLogbook(FakeBackend& backend, const QString& fixturesDir) {
  auto drives = std::make_shared<Drives>();
  for (const QJsonValue& entry : readLogbook(QDir(fixturesDir).filePath(u"logbook.json"_qs)).value(u"entries").toArray())
    drives->insert(entry.toObject().value(u"id").toString(), entry.toObject());

  backend.addHandler("POST", u"/v2/student/logbook/entry"_qs,
                     [drives](const RecordedRequest& request) { return saveDrive(*drives, request, freshId(u"entry"_qs)); });
  backend.addHandler("PATCH", u"/v2/student/logbook/entry/*"_qs, [drives](const RecordedRequest& request) {
    return saveDrive(*drives, request, lastSegment(request.path));
  });
  for (const QString& prefix : {u"car"_qs, u"companion"_qs}) {
    const QString path = u"/v2/student/logbook/"_qs + prefix;
    backend.addHandler("POST", path, [prefix](const RecordedRequest& request) { return echo(request, freshId(prefix)); });
    backend.addHandler("PATCH", path + u"/*"_qs,
                       [](const RecordedRequest& request) { return echo(request, lastSegment(request.path)); });
  }
}

}  // namespace morvik::test
