/*
 * Keeps what the app writes to the learner's account and works it into later answers. Filters on
 * the writing routes store a request once the answer's status shows it was accepted; filters on
 * the reading routes merge the stored records into the answer's JSON. Both sides share the
 * SampleStore, where records lie under the learner's id. The language and goal filters ask the
 * back-end for a fresh GET and answer with its body, so they must store the write first. An upload
 * is stored without an account and served by a handler of its own.
 */
#include "sample_state.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace morvik::test {

namespace {

QByteArray stateJson(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

QString freshStateId(const char* prefix) {
  return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The goal as the learner's record holds it, after a goal body.
QJsonObject goalAfter(QJsonObject goal, const QJsonObject& patch) {
  goal[u"percentage"_qs] = patch[u"percentage"];
  goal[u"target_date"_qs] = patch[u"target_date"];
  // The body's list is taken as complete: a weekday missing from it is switched off. With 1 and 3
  // sent, the record's 1, 2 and 3 become on, off, on; a weekday the record lacks is not added.
  const QJsonArray days = patch[u"selected_notification_weekdays"].toArray();
  QJsonArray weekdays = goal[u"notification_weekdays"].toArray();
  for (auto day = weekdays.begin(); day != weekdays.end(); ++day) {
    // toObject() returns a copy, so the changed weekday is written back through the iterator, and
    // the array into the goal below.
    QJsonObject weekday = day->toObject();
    weekday[u"enabled"_qs] = days.contains(weekday[u"weekday"]);
    *day = weekday;
  }
  goal[u"notification_weekdays"_qs] = weekdays;
  const QJsonArray studied = patch[u"currently_studying_exam_model_ids"].toArray();
  QJsonArray settings;
  QJsonArray known;
  for (const QJsonValue& value : goal[u"exam_model_settings"].toArray()) {
    QJsonObject setting = value.toObject();
    setting[u"currently_studying"_qs] = studied.contains(setting[u"exam_model_id"]);
    known.append(setting[u"exam_model_id"]);
    settings.append(setting);
  }
  // A model with no setting yet gets one here. With settings for 5 and 7, and 7 and 9 sent as
  // studied, 5 goes off, 7 on, and 9 is added as on.
  for (const QJsonValue& id : studied)
    if (!known.contains(id)) settings.append(QJsonObject{{u"exam_model_id"_qs, id}, {u"currently_studying"_qs, true}});
  goal[u"exam_model_settings"_qs] = settings;
  return goal;
}

// The learner's record with the language and goal written since.
void applyStudent(const SampleStore& store, ScriptedResponse& response) {
  std::optional<QJsonObject> student = sampleAnswerObject(response);
  if (!student) return;
  // The account comes from the answer at hand. sampleAccountOf would ask the back-end for this
  // same answer from within its filter, and so go round without end.
  const QString account = (*student)[u"id"].toString();
  bool changed = false;
  if (const auto language = store.get(account, u"student"_qs, u"language"_qs)) {
    const QJsonObject body = QJsonDocument::fromJson(*language).object();
    (*student)[u"language_id"_qs] = body[u"language_id"];
    (*student)[u"secondary_language_id"_qs] = body[u"secondary_language_id"];
    changed = true;
  }
  if (const auto goal = store.get(account, u"student"_qs, u"goal"_qs)) {
    (*student)[u"goal"_qs] = goalAfter((*student)[u"goal"].toObject(), QJsonDocument::fromJson(*goal).object());
    changed = true;
  }
  if (changed) replaceSampleBody(response, stateJson(*student));
}

// The catalogue in the learner's exam language, where the fixtures have one of its own.
void applyCatalogueLanguage(FakeBackend& backend, const QString& fixturesDir, const RecordedRequest& request,
                            ScriptedResponse& response) {
  if (response.status != 200) return;
  // The language is read through the learner's answer, so one written a moment ago already counts.
  const QString language = sampleDocument(backend, request, u"/v2/student"_qs)[u"language_id"].toString();
  // The id becomes part of a file name, so one with a slash or dot is not looked up. The answer
  // then stays as it is, as it does when there is no file for the language.
  if (language.isEmpty() || language.contains(u'/') || language.contains(u'.')) return;
  QFile catalogue(QDir(fixturesDir).filePath(u"question_catalogs_"_qs + language + u".json"_qs));
  if (catalogue.open(QIODevice::ReadOnly)) replaceSampleBody(response, catalogue.readAll());
}

// An answer as the progress lists it, from the answer the app sent.
QJsonObject progressAnswer(const QJsonObject& sent) {
  // Two fields change names on the way: question_id becomes questionID, and learning_session_id
  // becomes student_learning_session_id.
  return {{u"correct"_qs, sent[u"correct"]},
          {u"questionID"_qs, sent[u"question_id"]},
          {u"answer_time_seconds"_qs, sent[u"answer_time_seconds"]},
          {u"review_time_seconds"_qs, sent[u"review_time_seconds"]},
          {u"date"_qs, sent[u"date"]},
          {u"student_learning_session_id"_qs, sent[u"learning_session_id"]}};
}

}  // namespace

std::optional<QJsonObject> sampleAnswerObject(const ScriptedResponse& response) {
  // Only 200 counts, so filters built on this pass a 304, a 204 or an error through as it came.
  if (response.status != 200) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(response.body);
  if (!document.isObject()) return std::nullopt;
  return document.object();
}

void replaceSampleBody(ScriptedResponse& response, const QByteArray& body) {
  response.body = body;
  // Only an ETag already there is renewed; none is added. It is cut from a hash of the body, so
  // equal bodies get equal tags and a changed body gets another.
  for (auto& [name, value] : response.headers) {
    if (name.compare("ETag", Qt::CaseInsensitive) == 0)
      value = '"' + QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex().left(16) + '"';
  }
}

QString sampleAccountOf(FakeBackend& backend, const RecordedRequest& request) {
  const QString id = sampleDocument(backend, request, u"/v2/student"_qs)[u"id"].toString();
  return id.isEmpty() ? QString::fromUtf8(request.header("Authorization")) : id;
}

QJsonObject sampleDocument(FakeBackend& backend, const RecordedRequest& request, const QString& path) {
  // Only the caller's headers go along, since they carry the authorisation that decides whose
  // document comes back.
  const RecordedRequest read{"GET", path, {}, request.headers, {}};
  return sampleAnswerObject(backend.answer(read)).value_or(QJsonObject());
}

QString keepSampleUpload(SampleStore& store, const QString& id, const QByteArray& png) {
  // The empty account matches the lookup in the uploads handler, which finds an upload by its id
  // alone.
  store.put({}, u"upload"_qs, id, png);
  return u"/media/uploads/"_qs + id + u".png"_qs;
}

// The filters and the handler keep references to the back-end and the store, so both must live as
// long as answers are asked for; fixturesDir is copied.
void addSampleState(FakeBackend& backend, SampleStore& store, const QString& fixturesDir) {
  backend.addAnswerFilter("GET", u"/v2/student"_qs,
                          [&store](const RecordedRequest&, ScriptedResponse& response) { applyStudent(store, response); });
  backend.addAnswerFilter("GET", u"/v2/student/question/catalogs"_qs,
                          [&backend, fixturesDir](const RecordedRequest& request, ScriptedResponse& response) {
                            applyCatalogueLanguage(backend, fixturesDir, request, response);
                          });

  // The writes are kept where the back-end takes them, so that a scripted delay or failure of
  // their routes still holds; a refused one is not kept.
  const auto taken = [](const ScriptedResponse& response) { return response.status >= 200 && response.status < 300; };
  // A new language answers with the catalogues in it.
  backend.addAnswerFilter("PATCH", u"/v2/student/language"_qs,
                          [&backend, &store, taken](const RecordedRequest& request, ScriptedResponse& response) {
                            if (!taken(response)) return;
                            // Stored before the catalogues are asked for: that GET reads the
                            // learner's language, which applyStudent takes from this record. The
                            // other way round, the answer would come in the old language.
                            store.put(sampleAccountOf(backend, request), u"student"_qs, u"language"_qs, request.body);
                            replaceSampleBody(response, backend.answer({"GET", u"/v2/student/question/catalogs"_qs, {},
                                                                        request.headers, {}}).body);
                          });
  backend.addAnswerFilter("PATCH", u"/v2/student/goal"_qs,
                          [&backend, &store, taken](const RecordedRequest& request, ScriptedResponse& response) {
                            if (!taken(response)) return;
                            store.put(sampleAccountOf(backend, request), u"student"_qs, u"goal"_qs, request.body);
                            replaceSampleBody(response, backend.answer({"GET", u"/v2/student"_qs, {}, request.headers, {}}).body);
                          });

  backend.addAnswerFilter("POST", u"/v2/student/question/answers"_qs,
                          [&backend, &store, taken](const RecordedRequest& request, const ScriptedResponse& response) {
                            if (!taken(response)) return;
                            const QString account = sampleAccountOf(backend, request);
                            // Each answer gets a key of its own, so answering a question twice
                            // leaves two records. A body without an answers array stores nothing.
                            for (const QJsonValue& sent : QJsonDocument::fromJson(request.body).object()[u"answers"].toArray())
                              store.put(account, u"answer"_qs, freshStateId("answer-"), stateJson(progressAnswer(sent.toObject())));
                          });
  backend.addAnswerFilter("GET", u"/v2/student/question/progress"_qs,
                          [&backend, &store](const RecordedRequest& request, ScriptedResponse& response) {
                            std::optional<QJsonObject> progress = sampleAnswerObject(response);
                            const std::vector<SampleRecord> answers =
                                store.all(sampleAccountOf(backend, request), u"answer"_qs);
                            if (!progress || answers.empty()) return;
                            QJsonArray list = (*progress)[u"question_answers"].toArray();
                            for (const SampleRecord& answer : answers) list.append(QJsonDocument::fromJson(answer.body).object());
                            (*progress)[u"question_answers"_qs] = list;
                            replaceSampleBody(response, stateJson(*progress));
                          });

  // A session answered from the request, under a fresh id.
  backend.addAnswerFilter("POST", u"/v2/student/learning-session"_qs,
                          [&backend, &store, taken](const RecordedRequest& request, ScriptedResponse& response) {
    if (!taken(response)) return;
    const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
    // The store and the reply get the same object, so the id the app receives is the one its
    // finish request is looked up by. The end stays null until then.
    const QJsonObject session{{u"id"_qs, freshStateId("ls-")},
                              {u"type"_qs, sent[u"type"]},
                              {u"start"_qs, sent[u"start"]},
                              {u"end"_qs, QJsonValue::Null},
                              {u"reached_points"_qs, 0},
                              {u"total_points"_qs, 0},
                              {u"questions"_qs, sent[u"questions"]},
                              {u"supposed_start"_qs, QJsonValue::Null},
                              {u"student"_qs, QJsonValue::Null},
                              {u"exam_model_ids"_qs, sent[u"exam_model_ids"]},
                              {u"language_id"_qs, sent[u"language_id"]}};
    store.put(sampleAccountOf(backend, request), u"session"_qs, session[u"id"].toString(), stateJson(session));
    replaceSampleBody(response, stateJson(session));
  });
  backend.addAnswerFilter("PATCH", u"/v2/student/learning-session/finish/*"_qs,
                          [&backend, &store, taken](const RecordedRequest& request, const ScriptedResponse& response) {
    if (!taken(response)) return;
    const QString account = sampleAccountOf(backend, request);
    const QString id = request.path.section(u'/', -1);
    // A session that was not started through the POST above has no record, and finishing it
    // changes nothing here.
    if (const auto kept = store.get(account, u"session"_qs, id)) {
      QJsonObject session = QJsonDocument::fromJson(*kept).object();
      session[u"end"_qs] = QJsonDocument::fromJson(request.body).object()[u"end"];
      store.put(account, u"session"_qs, id, stateJson(session));
    }
  });

  backend.addHandler("GET", u"/media/uploads/*"_qs, [&store](const RecordedRequest& request) {
    const QString name = request.path.section(u'/', -1);
    ScriptedResponse response;
    // The suffix that keepSampleUpload added is cut off again: "img-1a2b3c4d.png" is looked up as
    // "img-1a2b3c4d". Another suffix or an unknown id gives 404.
    const auto png = name.endsWith(u".png") ? store.get({}, u"upload"_qs, name.chopped(4)) : std::nullopt;
    if (!png) {
      response.status = 404;
      return response;
    }
    response.headers = {{"Content-Type", "image/png"}};
    response.body = *png;
    return response;
  });
}

}  // namespace morvik::test
