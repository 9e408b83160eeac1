#include "lesson_samples.h"

#include "fixture_dates.h"
#include "form_parts.h"
#include "models/runtime/date_time.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <memory>

namespace morvik::test {

namespace {

QJsonObject readLessonFixture(const QString& path) { return QJsonDocument::fromJson(readStoryFixture(path)).object(); }

ScriptedResponse lessonAnswer(const QJsonObject& body) {
  ScriptedResponse response;
  response.headers = {{"Content-Type", "application/json"}};
  response.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
  return response;
}

ScriptedResponse lessonBadRequest() {
  ScriptedResponse response;
  response.status = 400;
  return response;
}

// The path's parts between the slashes.
QStringList pathSegments(const QString& path) { return path.split(u'/', Qt::SkipEmptyParts); }

// The learners of the colleagues' course lessons by id, as the attendance entries carry them.
QHash<QString, QJsonObject> courseLessonLearners(const QJsonObject& appointments) {
  QHash<QString, QJsonObject> learners;
  for (const QJsonValue& course : appointments[u"courses"].toArray())
    for (const QJsonValue& lesson : course[u"edges"][u"course_lessons"].toArray())
      for (const QJsonValue& entry : lesson[u"edges"][u"course_lesson_students"].toArray())
        if (entry[u"edges"][u"student"].isObject())
          learners.insert(entry[u"student_id"].toString(), entry[u"edges"][u"student"].toObject());
  return learners;
}

QString nowText() { return DateTime::now().toUtcText(); }
QString freshLessonId(const char* prefix) { return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace

void addSampleLessonHandlers(FakeBackend& backend, const QString& fixturesDir) {
  const QHash<QString, QJsonObject> learners =
      courseLessonLearners(readLessonFixture(fixturesDir + u"/colleague_appointments.json"_qs));
  const QJsonObject employee = readLessonFixture(fixturesDir + u"/user.json"_qs)[u"edges"][u"employee"].toObject();

  backend.addHandler("PUT", u"/employee/course-lesson/*/student/*"_qs, [learners](const RecordedRequest& request) {
    const QStringList parts = pathSegments(request.path);  // employee, course-lesson, <lesson>, student, <learner>
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (parts.size() != 5 || !body[u"present"].isBool() || !body[u"checked_via_qr_code"].isBool()) return lessonBadRequest();
    QJsonObject entry{{u"id"_qs, u"cls-"_qs + parts[2] + u'-' + parts[4]},
                      {u"present"_qs, body[u"present"]},
                      {u"checked_via_qr_code"_qs, body[u"checked_via_qr_code"]},
                      {u"added_at"_qs, nowText()},
                      {u"course_lesson_id"_qs, parts[2]},
                      {u"student_id"_qs, parts[4]}};
    if (learners.contains(parts[4])) entry.insert(u"edges"_qs, QJsonObject{{u"student"_qs, learners[parts[4]]}});
    return lessonAnswer(entry);
  });

  backend.addHandler("PUT", u"/employee/student/*/*/training-card/*"_qs, [employee](const RecordedRequest& request) {
    const QStringList parts = pathSegments(request.path);  // employee, student, <learner>, <lesson>, training-card, <topic>
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (parts.size() != 6 || !body[u"amount"].isDouble()) return lessonBadRequest();
    return lessonAnswer({{u"id"_qs, freshLessonId("tcs-")},
                       {u"amount"_qs, body[u"amount"]},
                       {u"note"_qs, QJsonValue::Null},
                       {u"training_card_topic_id"_qs, parts[5]},
                       {u"driving_lesson_student_id"_qs, u"dls-"_qs + parts[3] + u'-' + parts[2]},
                       {u"created_at"_qs, nowText()},
                       {u"updated_at"_qs, nowText()},
                       {u"edges"_qs, QJsonObject{{u"employee"_qs, employee}}}});
  });

  // The uploads live as long as the back-end.
  auto uploads = std::make_shared<QHash<QString, QByteArray>>();
  backend.addHandler("POST", u"/user/image"_qs, [uploads, &backend](const RecordedRequest& request) {
    for (const FormPart& part : formParts(request)) {
      if (part.name != u"file") continue;
      const QString id = freshLessonId("file-");
      uploads->insert(id, part.data);
      const QString address = backend.baseUrl().toString() + u"media/uploads/"_qs + id + u".png"_qs;
      return lessonAnswer({{u"id"_qs, id},
                         {u"cdn_path"_qs, address},
                         {u"original_name"_qs, part.fileName.value_or(u"image.png"_qs)},
                         {u"size"_qs, part.data.size()},
                         {u"created_at"_qs, nowText()},
                         {u"updated_at"_qs, nowText()},
                         {u"edges"_qs, QJsonObject{{u"image"_qs, QJsonObject{{u"id"_qs, u"img-"_qs + id},
                                                                           {u"format"_qs, u"png"_qs},
                                                                           {u"created_at"_qs, nowText()},
                                                                           {u"updated_at"_qs, nowText()},
                                                                           {u"file_path"_qs, address}}}}}});
    }
    return lessonBadRequest();
  });
  backend.addHandler("GET", u"/media/uploads/*"_qs, [uploads](const RecordedRequest& request) {
    const QString name = pathSegments(request.path).value(2);
    ScriptedResponse response;
    const QString id = name.endsWith(u".png") ? name.chopped(4) : QString();
    if (!uploads->contains(id)) {
      response.status = 404;
      return response;
    }
    response.headers = {{"Content-Type", "image/png"}};
    response.body = uploads->value(id);
    return response;
  });
}

}  // namespace morvik::test
