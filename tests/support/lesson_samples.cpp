/*
 * Takes the staff's lesson writes on the sample back-end and shows them in later answers. The PUT,
 * PATCH and POST handlers put attendance, training-card values, signatures and pictures into the
 * SampleStore; the filter on GET answers reads them back as LessonWrites, and withLessonWrites
 * lays them over the recorded JSON. The two sides meet only through the keys, which the handlers
 * cut from the request path and withLessonWrites builds from an object's ids, so both must change
 * together. A signing names a picture by its id, so the upload comes first.
 */
#include "lesson_samples.h"

#include "fixture_dates.h"
#include "form_parts.h"
#include "models/runtime/date_time.h"
#include "sample_state.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>

#include <memory>

namespace morvik::test {

namespace {

// Throws when the fixture cannot be read or is no JSON, so a bad fixture shows while the handlers
// are being added and not at the first request.
QJsonObject readLessonFixture(const QString& path) { return QJsonDocument::fromJson(readStoryFixture(path)).object(); }

QByteArray lessonJson(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

ScriptedResponse lessonAnswer(const QJsonObject& body) {
  ScriptedResponse response;
  response.headers = {{"Content-Type", "application/json"}};
  response.body = lessonJson(body);
  return response;
}

ScriptedResponse lessonStatus(int status) {
  ScriptedResponse response;
  response.status = status;
  return response;
}

// The path's parts between the slashes.
QStringList pathSegments(const QString& path) { return path.split(u'/', Qt::SkipEmptyParts); }

// The learners of the colleagues' course lessons by id, as the attendance entries carry them.
QHash<QString, QJsonObject> courseLessonLearners(const QJsonObject& appointments) {
  // A learner in several lessons is kept once, with the last entry read. Entries without a student
  // object are passed over.
  QHash<QString, QJsonObject> learners;
  for (const QJsonValue& course : appointments[u"courses"].toArray())
    for (const QJsonValue& lesson : course[u"edges"][u"course_lessons"].toArray())
      for (const QJsonValue& entry : lesson[u"edges"][u"course_lesson_students"].toArray())
        if (entry[u"edges"][u"student"].isObject())
          learners.insert(entry[u"student_id"].toString(), entry[u"edges"][u"student"].toObject());
  return learners;
}

// The driving lessons' learner entries by "<lesson>/<learner>", to name a training-card value's.
QHash<QString, QString> drivingLessonLearners(const QJsonObject& appointments) {
  // Both ids are needed in the key, because the same learner has an entry of their own in each
  // lesson.
  QHash<QString, QString> entries;
  for (const QJsonValue& lesson : appointments[u"driving_lessons"].toArray())
    for (const QJsonValue& entry : lesson[u"edges"][u"driving_lesson_students"].toArray())
      entries.insert(entry[u"driving_lesson_id"].toString() + u'/' + entry[u"student_id"].toString(), entry[u"id"].toString());
  return entries;
}

QString nowText() { return DateTime::now().toUtcText(); }
QString freshLessonId(const char* prefix) { return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The lesson writes of an account, as the staff's answers show them.
struct LessonWrites {
  QHash<QString, QJsonObject> attendance;  // by "course-lesson/<lesson>/student/<learner>"
  QHash<QString, QJsonObject> signatures;  // the signing's picture, by its participant's path
  QHash<QString, QJsonObject> values;      // training-card values, by "<learner entry>/<topic>"
};

// A signer's picture as the staff's answers carry it, its file at this back-end's address.
QJsonObject signatureImage(const SampleStore& store, const QString& imageId, const QUrl& base) {
  // Pictures are kept under no account, just as the upload stores them. An unknown id gives an
  // empty object, which withLessonWrites leaves out.
  const auto kept = store.get({}, u"image"_qs, imageId);
  if (!kept) return {};
  QJsonObject image = QJsonDocument::fromJson(*kept).object();
  image[u"file_path"_qs] = base.resolved(QUrl(image[u"file_path"].toString())).toString();
  // toObject() returns copies, so the changed file must be put back into edges, and edges into the
  // image.
  QJsonObject edges = image[u"edges"].toObject();
  QJsonObject file = edges[u"file"].toObject();
  file[u"cdn_path"_qs] = base.resolved(QUrl(file[u"cdn_path"].toString())).toString();
  edges[u"file"_qs] = file;
  image[u"edges"_qs] = edges;
  return image;
}

LessonWrites lessonWrites(const SampleStore& store, const QString& account, const QUrl& base) {
  LessonWrites writes;
  for (const SampleRecord& record : store.all(account, u"lesson.attendance"_qs))
    writes.attendance.insert(record.key, QJsonDocument::fromJson(record.body).object());
  // Unlike the other two kinds, this record's body is no JSON but the plain id of the picture.
  for (const SampleRecord& record : store.all(account, u"lesson.signature"_qs))
    writes.signatures.insert(record.key, signatureImage(store, QString::fromUtf8(record.body), base));
  for (const SampleRecord& record : store.all(account, u"lesson.training-card"_qs))
    writes.values.insert(record.key, QJsonDocument::fromJson(record.body).object());
  return writes;
}

// The recorded values with the written ones that `field` names `owner`'s: each takes the place of
// the value it replaces (the same `otherField`) or is added.
QJsonArray withValues(const QJsonArray& list, const QHash<QString, QJsonObject>& values, const char16_t* field,
                      const QString& owner, const char16_t* otherField) {
  QJsonArray result = list;
  // A QHash has no fixed order, so several added values can follow one another in any order.
  for (const QJsonObject& value : values) {
    if (value[QStringView(field)].toString() != owner) continue;
    // With topics 1 and 2 in the list, a written value for topic 2 stops at index 1 and takes that
    // place; one for topic 3 runs on to index 2, the list's size, and is appended.
    qsizetype at = 0;
    while (at < result.size() && result[at][QStringView(otherField)] != value[QStringView(otherField)]) ++at;
    if (at < result.size()) result[at] = value;
    else result.append(value);
  }
  return result;
}

// Goes through the whole answer, however deep a lesson entry lies in it. An entry is recognised by
// the id fields it has, not by where it stands; plain values come back unchanged.
QJsonValue withLessonWrites(const QJsonValue& value, const LessonWrites& writes) {
  if (value.isArray()) {
    QJsonArray array = value.toArray();
    for (auto it = array.begin(); it != array.end(); ++it) *it = withLessonWrites(*it, writes);
    return array;
  }
  if (!value.isObject()) return value;
  QJsonObject object = value.toObject();
  // The nested values come first, and edges is read only afterwards. Read earlier, it would be the
  // old copy, and writing it back at the end would undo what was changed inside.
  for (auto it = object.begin(); it != object.end(); ++it) it.value() = withLessonWrites(it.value(), writes);
  QJsonObject edges = object[u"edges"].toObject();
  const QString learner = object[u"student_id"].toString();
  QString path;
  if (object.contains(u"course_lesson_id") && !learner.isEmpty()) {
    // The same text the attendance handler uses as its key: lesson L1 and learner S1 give
    // "course-lesson/L1/student/S1". The signature is looked up under it as well.
    path = u"course-lesson/"_qs + object[u"course_lesson_id"].toString() + u"/student/"_qs + learner;
    if (writes.attendance.contains(path)) {
      // Only these three fields come from the write; the recorded entry keeps its own id and its
      // edges.
      const QJsonObject& entry = writes.attendance[path];
      for (const char16_t* key : {u"present", u"checked_via_qr_code", u"added_at"})
        object[QString::fromUtf16(key)] = entry[QStringView(key)];
    }
  } else if (object.contains(u"driving_lesson_id") && !learner.isEmpty()) {
    // A learner's entry in a driving lesson gathers the values written for its own id, one for
    // each topic. Seen from a topic, further down, the two fields change places.
    path = u"driving-lesson/"_qs + object[u"driving_lesson_id"].toString() + u"/student/"_qs + learner;
    if (edges.contains(u"training_card_topic_students"))
      edges[u"training_card_topic_students"_qs] =
          withValues(edges[u"training_card_topic_students"].toArray(), writes.values, u"driving_lesson_student_id",
                     object[u"id"].toString(), u"training_card_topic_id");
  } else if (object.contains(u"driving_lesson_id") && object.contains(u"employee_id")) {
    path = u"driving-lesson/"_qs + object[u"driving_lesson_id"].toString() + u"/employee/"_qs +
           object[u"employee_id"].toString();
  } else if (edges.contains(u"training_card_topic_students") && object.contains(u"id")) {
    // A training-card topic with the values recorded for it.
    edges[u"training_card_topic_students"_qs] =
        withValues(edges[u"training_card_topic_students"].toArray(), writes.values, u"training_card_topic_id",
                   object[u"id"].toString(), u"driving_lesson_student_id");
  }
  // For other objects the path is still empty, and no signature is kept under an empty key. The
  // role in the path decides which edge gets the picture.
  if (writes.signatures.contains(path) && !writes.signatures[path].isEmpty())
    edges[path.contains(u"/employee/") ? u"signature_employee"_qs : u"signature_student"_qs] = writes.signatures[path];
  // Objects that had no edges and got none stay without the field.
  if (!edges.isEmpty()) object[u"edges"_qs] = edges;
  return object;
}

}  // namespace

// The fixtures are read once, here, and the handlers keep copies of what they need. The store and
// the back-end are held by reference, so both must live as long as requests can come in.
void addSampleLessonHandlers(FakeBackend& backend, const QString& fixturesDir, SampleStore& store) {
  const QJsonObject appointments = readLessonFixture(fixturesDir + u"/colleague_appointments.json"_qs);
  const QHash<QString, QJsonObject> learners = courseLessonLearners(appointments);
  const QHash<QString, QString> lessonLearners = drivingLessonLearners(appointments);
  const QJsonObject employee = readLessonFixture(fixturesDir + u"/user.json"_qs)[u"edges"][u"employee"].toObject();

  backend.addHandler("PUT", u"/employee/course-lesson/*/student/*"_qs, [&backend, &store, learners](const RecordedRequest& request) {
    const QStringList parts = pathSegments(request.path);  // employee, course-lesson, <lesson>, student, <learner>
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // Both flags must be real booleans; a missing one or a text such as "true" is answered with
    // 400 before anything is kept.
    if (parts.size() != 5 || !body[u"present"].isBool() || !body[u"checked_via_qr_code"].isBool()) return lessonStatus(400);
    QJsonObject entry{{u"id"_qs, u"cls-"_qs + parts[2] + u'-' + parts[4]},
                      {u"present"_qs, body[u"present"]},
                      {u"checked_via_qr_code"_qs, body[u"checked_via_qr_code"]},
                      {u"added_at"_qs, nowText()},
                      {u"course_lesson_id"_qs, parts[2]},
                      {u"student_id"_qs, parts[4]}};
    // Kept under the signed-in account and before the learner is added: the learner's data is for
    // this answer only, while later reads have it from the fixture.
    store.put(sampleAccountOf(backend, request), u"lesson.attendance"_qs, parts.mid(1).join(u'/'), lessonJson(entry));
    if (learners.contains(parts[4])) entry.insert(u"edges"_qs, QJsonObject{{u"student"_qs, learners[parts[4]]}});
    return lessonAnswer(entry);
  });

  backend.addHandler("PUT", u"/employee/student/*/*/training-card/*"_qs,
                     [&backend, &store, employee, lessonLearners](const RecordedRequest& request) {
    const QStringList parts = pathSegments(request.path);  // employee, student, <learner>, <lesson>, training-card, <topic>
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // The amount must be a JSON number: 3 is taken, "3" as text is not.
    if (parts.size() != 6 || !body[u"amount"].isDouble()) return lessonStatus(400);
    // The request path has the learner before the lesson, the key has the lesson first. A pair the
    // fixture does not know gets a made-up entry id: lesson L1 and learner S1 give "dls-L1-S1".
    const QString entryId = lessonLearners.value(parts[3] + u'/' + parts[2], u"dls-"_qs + parts[3] + u'-' + parts[2]);
    const QJsonObject value{{u"id"_qs, freshLessonId("tcs-")},
                            {u"amount"_qs, body[u"amount"]},
                            {u"note"_qs, QJsonValue::Null},
                            {u"training_card_topic_id"_qs, parts[5]},
                            {u"driving_lesson_student_id"_qs, entryId},
                            {u"created_at"_qs, nowText()},
                            {u"updated_at"_qs, nowText()},
                            {u"edges"_qs, QJsonObject{{u"employee"_qs, employee}}}};
    // The key is learner entry and topic, so a later read shows at most one value for each topic
    // of an entry.
    store.put(sampleAccountOf(backend, request), u"lesson.training-card"_qs, entryId + u'/' + parts[5], lessonJson(value));
    return lessonAnswer(value);
  });

  // A signing names its uploaded picture.
  for (const char16_t* path : {u"/employee/course-lesson/*/student/*/signature", u"/employee/driving-lesson/*/employee/*/signature",
                               u"/employee/driving-lesson/*/student/*/signature"}) {
    backend.addHandler("PATCH", QString::fromUtf16(path), [&backend, &store](const RecordedRequest& request) {
      const QString imageId = QJsonDocument::fromJson(request.body).object()[u"signature_image_id"].toString();
      // Only a missing id is refused. Whether the picture exists shows when the signature is read,
      // in signatureImage.
      if (imageId.isEmpty()) return lessonStatus(400);
      const QStringList parts = pathSegments(request.path);  // employee, <kind>, <lesson>, <role>, <person>, signature
      // Drops "employee" in front and "signature" at the end:
      // "/employee/driving-lesson/L1/employee/E1/signature" is kept as
      // "driving-lesson/L1/employee/E1", the path withLessonWrites builds.
      store.put(sampleAccountOf(backend, request), u"lesson.signature"_qs, parts.mid(1, 4).join(u'/'), imageId.toUtf8());
      return lessonStatus(204);
    });
  }
  backend.addAnswerFilter("GET", u"/employee/**"_qs, [&backend, &store](const RecordedRequest& request, ScriptedResponse& response) {
    const std::optional<QJsonObject> answer = sampleAnswerObject(response);
    if (!answer) return;
    // Read anew for every answer, so a write shows in the very next one, and only to the account
    // that made it.
    const LessonWrites writes = lessonWrites(store, sampleAccountOf(backend, request), backend.baseUrl());
    // Without writes the recorded body goes out byte for byte; passing it through QJsonObject
    // would sort its keys.
    if (writes.attendance.isEmpty() && writes.signatures.isEmpty() && writes.values.isEmpty()) return;
    replaceSampleBody(response, lessonJson(withLessonWrites(*answer, writes).toObject()));
  });

  // The uploads are kept with the rest; the back-end serves them (addSampleState).
  backend.addHandler("POST", u"/user/image"_qs, [&backend, &store](const RecordedRequest& request) {
    // The first part named "file" is stored and answered, and the rest are not looked at. A
    // request without one, or that is no multipart form, ends in the 400 below.
    for (const FormPart& part : formParts(request)) {
      if (part.name != u"file") continue;
      const QString id = freshLessonId("file-");
      const QString path = keepSampleUpload(store, id, part.data);
      QJsonObject file{{u"id"_qs, id},
                       {u"cdn_path"_qs, path},
                       {u"original_name"_qs, part.fileName.value_or(u"image.png"_qs)},
                       {u"size"_qs, part.data.size()},
                       {u"created_at"_qs, nowText()},
                       {u"updated_at"_qs, nowText()}};
      QJsonObject image{{u"id"_qs, u"img-"_qs + id},
                        {u"format"_qs, u"png"_qs},
                        {u"created_at"_qs, nowText()},
                        {u"updated_at"_qs, nowText()},
                        {u"file_path"_qs, path}};
      // Kept with the paths alone: a later run of the back-end listens elsewhere.
      QJsonObject kept = image;
      // Stored as the image with the file inside, the shape signatureImage reads. This has to
      // happen before the full addresses are set below.
      kept[u"edges"_qs] = QJsonObject{{u"file"_qs, file}};
      store.put({}, u"image"_qs, image[u"id"].toString(), lessonJson(kept));
      // The answer needs addresses the client can load now, so the stored path is completed with
      // this run's base address.
      const QString address = backend.baseUrl().resolved(QUrl(path)).toString();
      image[u"file_path"_qs] = address;
      file[u"cdn_path"_qs] = address;
      // The answer is nested the other way round, the file outside and the image in its edges; the
      // image's id is what a signing sends later.
      file.insert(u"edges"_qs, QJsonObject{{u"image"_qs, image}});
      return lessonAnswer(file);
    }
    return lessonStatus(400);
  });
}

}  // namespace morvik::test
