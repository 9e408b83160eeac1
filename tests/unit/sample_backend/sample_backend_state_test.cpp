// The sample back-end remembers the app's writes: a write changes what it answers afterwards, a
// back-end started again on the same folder still answers so, one on a fresh folder answers the
// fixtures.

#include "calendar_samples.h"
#include "lesson_samples.h"
#include "logbook_pdf_renderer.h"
#include "sample_backend_fixture.h"
#include "sample_logbook.h"
#include "sample_state.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace morvik::test {

namespace {

const QString kLena = u"a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468"_qs;
// The learner whose attendance and training card the staff test writes.
const QString kJonas = u"b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579"_qs;

// A sample back-end on 127.0.0.1 that keeps its writes in a store of that folder (none: memory).
struct SampleRun {
  // The fixture routes are loaded first, then the handlers are added, and the server starts last,
  // so no request can meet a half-built back-end. A fixture that cannot be loaded throws out of
  // the constructor and fails the test.
  explicit SampleRun(const QString& folder) : store(folder) {
    backend.loadFixtures(fixturesDir().filePath(u"routes.json"_qs));
    addSampleState(backend, store, fixturesDir().path());
    addSampleLogbook(backend, store);
    addSampleLogbookPdfs(backend);
    addSampleCalendars(backend, fixturesDir().path());
    addSampleLessonHandlers(backend, fixturesDir().path(), store);
    backend.start();
  }

  // Without JSON neither a body nor a content type is sent. The path may also be a complete
  // address, since resolved() leaves an absolute URL as it is; the signature's URL is fetched that
  // way.
  Answer send(const QByteArray& verb, const QString& path, const QByteArray& json = {}) {
    QNetworkRequest request(backend.baseUrl().resolved(QUrl(path)));
    if (!json.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return runTask(finished(network.sendCustomRequest(request, verb, json)));
  }
  // A multipart form with the drive's "body" and a signature picture, as the logbook sends it.
  Answer sendDrive(const QByteArray& verb, const QString& path, const QJsonObject& drive, const QByteArray& signature) {
    // On the heap because the upload reads from the form after sendCustomRequest has returned.
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart body;
    // The part's name is what tells the drive from the picture in the form.
    body.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"body\"");
    body.setBody(QJsonDocument(drive).toJson(QJsonDocument::Compact));
    form->append(body);
    QHttpPart picture;
    picture.setHeader(QNetworkRequest::ContentDispositionHeader,
                      "form-data; name=\"signature_student\"; filename=\"signature.png\"");
    picture.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
    picture.setBody(signature);
    form->append(picture);
    // No content type is set on the request: Qt writes the multipart header itself, with the
    // boundary that separates the parts.
    QNetworkReply* reply = network.sendCustomRequest(QNetworkRequest(backend.baseUrl().resolved(QUrl(path))), verb, form);
    // Hands the form to the reply, so both go together. This has to happen before finished() takes
    // the reply over and deletes it.
    form->setParent(reply);
    return runTask(finished(reply));
  }
  // An answer that is no JSON object yields an empty one, so a failed read shows as a mismatch in
  // the test's comparison.
  QJsonObject object(const QString& path) { return QJsonDocument::fromJson(send("GET", path).body).object(); }

  // Takes ownership of the reply, which is deleted when the coroutine ends, so the answer's fields
  // are read out before that. Without any HTTP response the status attribute is missing and the
  // status reads 0.
  static QCoro::Task<Answer> finished(QNetworkReply* sent) {
    std::unique_ptr<QNetworkReply> reply(sent);
    co_await reply.get();
    co_return Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                     reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
  }

  // Declared before the back-end, whose handlers are given it, so it is built first and destroyed
  // after the back-end.
  SampleStore store;
  FakeBackend backend;
  QNetworkAccessManager network;
};

// Keeps the order of the records, so comparing two lists checks the order as well as the ids.
QStringList idsOf(const QJsonArray& records) {
  QStringList ids;
  for (const QJsonValue& record : records) ids << record[u"id"].toString();
  return ids;
}

// A PNG's first bytes with a size of 200 × 80.
QByteArray pngOf200By80() {
  // The length is given because the literal contains zero bytes, at the first of which a plain C
  // string would end.
  QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // Width and height come first, as four bytes each with the highest in front: hex c8 is 200 and
  // hex 50 is 80. No picture data follows, so this serves for reading the size and not for
  // drawing.
  png += QByteArray::fromHex("000000c800000050080600000000000000");
  return png;
}

TEST(SampleBackendState, TheLearnersLanguageAndGoalAreAnsweredAsWritten) {
  SampleRun run({});
  const Answer catalogues =
      run.send("PATCH", u"/v2/student/language"_qs, R"({"language_id":"hr","secondary_language_id":null})");
  ASSERT_EQ(catalogues.status, 200);
  // The answer and every later read of the catalogues are in the new language.
  const auto croatianGw = [](const QByteArray& body) {
    // Takes the first exam model of the first catalogue. A missing step on the way gives an empty
    // string, which fails the comparison.
    return QJsonDocument::fromJson(body).array()[0][u"exam_models"][0][u"designations"][u"hr"].toString();
  };
  EXPECT_EQ(croatianGw(catalogues.body), u"Osnovno znanje"_qs);
  EXPECT_EQ(croatianGw(run.send("GET", u"/v2/student/question/catalogs"_qs).body), u"Osnovno znanje"_qs);
  const QJsonObject student = run.object(u"/v2/student"_qs);
  EXPECT_EQ(student[u"language_id"].toString(), u"hr"_qs);
  // True for an explicit null only; a key that is absent would be undefined and fail here.
  EXPECT_TRUE(student[u"secondary_language_id"].isNull());

  const Answer goal = run.send("PATCH", u"/v2/student/goal"_qs,
                               R"({"percentage":0.75,"target_date":"2027-04-30T00:00:00.000Z",)"
                               R"("selected_notification_weekdays":["tuesday"],"currently_studying_exam_model_ids":[12]})");
  ASSERT_EQ(goal.status, 200);
  const QJsonObject read = run.object(u"/v2/student"_qs)[u"goal"].toObject();
  // The PATCH answer and a later read have to agree as whole objects; the checks below then hold
  // single fields against what was written.
  EXPECT_EQ(read, QJsonDocument::fromJson(goal.body).object()[u"goal"].toObject());
  // 0.75 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(read[u"percentage"].toDouble(), 0.75);
  EXPECT_EQ(read[u"target_date"].toString(), u"2027-04-30T00:00:00.000Z"_qs);
  // The write names the chosen weekdays, while the read lists days with an enabled flag.
  // Collecting the enabled ones turns the second form back into the first.
  QStringList reminded;
  for (const QJsonValue& day : read[u"notification_weekdays"].toArray())
    if (day[u"enabled"].toBool()) reminded << day[u"weekday"].toString();
  EXPECT_EQ(reminded, QStringList{u"tuesday"_qs});
  // The same for exam models: a list of ids goes in, settings with a currently_studying flag come
  // out.
  QStringList studied;
  for (const QJsonValue& setting : read[u"exam_model_settings"].toArray())
    if (setting[u"currently_studying"].toBool()) studied << QString::number(setting[u"exam_model_id"].toInt());
  EXPECT_EQ(studied, QStringList{u"12"_qs});
}

TEST(SampleBackendState, DrivesCarsAndAnswersAreAnsweredAsWritten) {
  SampleRun run({});
  // The drives before the first write, against which both later lists are compared.
  const QStringList drives = idsOf(run.object(u"/v2/student/logbook"_qs)[u"entries"].toArray());
  const QJsonObject drive{{u"start_kilometers"_qs, 46000.0}, {u"end_kilometers"_qs, 46042.0},
                          {u"waypoints"_qs, QJsonArray{u"Graz"_qs, u"Mariazell"_qs}}, {u"date"_qs, u"2026-12-17T08:00:00.000Z"_qs},
                          {u"car_id"_qs, u"car-4d1e7b20-family"_qs}, {u"companion_id"_qs, u"comp-6f309d42-mother"_qs},
                          {u"weather_conditions"_qs, QJsonArray{u"sun"_qs}}, {u"road_conditions"_qs, QJsonArray{u"dry"_qs}}};
  const Answer created = run.sendDrive("POST", u"/v2/student/logbook/entry"_qs, drive, pngOf200By80());
  ASSERT_EQ(created.status, 200);
  const QJsonObject saved = QJsonDocument::fromJson(created.body).object();
  const QString id = saved[u"id"].toString();
  // The form states no size, so the back-end has to take 200 and 80 from the picture's own bytes.
  EXPECT_EQ(saved[u"signature_student"][u"width"].toInt(), 200);
  EXPECT_EQ(saved[u"signature_student"][u"height"].toInt(), 80);
  // The signature is served as sent.
  EXPECT_EQ(run.send("GET", saved[u"signature_student"][u"url"].toString()).body, pngOf200By80());

  QJsonObject logbook = run.object(u"/v2/student/logbook"_qs);
  EXPECT_EQ(idsOf(logbook[u"entries"].toArray()), drives + QStringList{id});
  const Answer car = run.send("PATCH", u"/v2/student/logbook/car/car-4d1e7b20-family"_qs,
                              R"({"name":"Kombi","license_plate":"G-111 AB"})");
  ASSERT_EQ(car.status, 200);
  ASSERT_EQ(run.send("DELETE", u"/v2/student/logbook/entry/"_qs + drives.first()).status, 200);
  logbook = run.object(u"/v2/student/logbook"_qs);
  // From drives a, b the list became a, b, new and is now b, new: the first one is gone and the
  // rest keep their order.
  EXPECT_EQ(idsOf(logbook[u"entries"].toArray()), drives.mid(1) + QStringList{id});
  EXPECT_EQ(logbook[u"cars"][0][u"name"].toString(), u"Kombi"_qs);
  // The document of the whole logbook holds the new drive.
  const Answer pdf = run.send("GET", u"/v2/student/logbook/range/pdf?start=01.01.1000&end=01.01.3000"_qs);
  ASSERT_EQ(pdf.status, 200);
  // The PDF goes through a file so that pdftotext can open it; the folder is removed at the end of
  // the test.
  QTemporaryDir folder;
  QFile file(folder.filePath(u"logbook.pdf"_qs));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf.body);
  // Closing writes out what is still buffered, before another process reads the file.
  file.close();
  QProcess text;
  // The "-" sends the text to standard output. Where the program is not installed the wait returns
  // false and the test stops there.
  text.start(u"pdftotext"_qs, {file.fileName(), u"-"_qs});
  ASSERT_TRUE(text.waitForFinished(20000));
  // One of the waypoints of the drive created above.
  EXPECT_TRUE(text.readAllStandardOutput().contains("Mariazell"));

  const qsizetype answers = run.object(u"/v2/student/question/progress"_qs)[u"question_answers"].toArray().size();
  ASSERT_EQ(run.send("POST", u"/v2/student/question/answers"_qs,
                     R"({"answers":[{"correct":true,"answers_selection":[true,false,false],"answers_order":[0,1,2],)"
                     R"("question_id":3001,"question_catalog_version_id":102,"answer_time_seconds":12.5,)"
                     R"("review_time_seconds":null,"exam_model_id":10,"date":"2026-12-17T09:00:00.000Z",)"
                     R"("learning_session_id":"ls-1"}]})")
                .status,
            204);
  // The names differ between write and read: question_id comes back as questionID, and
  // learning_session_id as student_learning_session_id.
  const QJsonArray listed = run.object(u"/v2/student/question/progress"_qs)[u"question_answers"].toArray();
  // An ASSERT, as it also ensures that last() below has an element to return.
  ASSERT_EQ(listed.size(), answers + 1);
  EXPECT_EQ(listed.last()[u"questionID"].toInt(), 3001);
  EXPECT_EQ(listed.last()[u"student_learning_session_id"].toString(), u"ls-1"_qs);
}

TEST(SampleBackendState, AttendanceAndTrainingCardValuesShowInTheStaffsAnswers) {
  SampleRun run({});
  ASSERT_EQ(run.send("PUT", u"/employee/course-lesson/cl-2026-12-b-06/student/"_qs + kJonas,
                     R"({"present":true,"checked_via_qr_code":false})")
                .status,
            200);
  // The range spans a century, so the lesson's date plays no part in the result.
  const QJsonObject appointments =
      run.object(u"/employee/colleague/e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852/appointments?start=01.01.2000&end=01.01.2100"_qs);
  // The expectations sit inside the loops, so without this flag the test would pass when no entry
  // matched.
  bool found = false;
  for (const QJsonValue& lesson : appointments[u"courses"][0][u"edges"][u"course_lessons"].toArray())
    for (const QJsonValue& entry : lesson[u"edges"][u"course_lesson_students"].toArray())
      if (entry[u"course_lesson_id"] == u"cl-2026-12-b-06"_qs && entry[u"student_id"] == kJonas) {
        found = true;
        EXPECT_TRUE(entry[u"present"].toBool());
        EXPECT_FALSE(entry[u"checked_via_qr_code"].toBool());
      }
  EXPECT_TRUE(found);

  const QString details = u"/employee/student/"_qs + kJonas + u"/details"_qs;
  // The raw bytes are kept, since any change in the answer is enough for the first comparison.
  const QByteArray before = run.send("GET", details).body;
  ASSERT_EQ(run.send("PUT", u"/employee/student/"_qs + kJonas + u"/dl-0004-8d3f/training-card/tct-einparken"_qs,
                     R"({"amount":9})")
                .status,
            200);
  const QByteArray after = run.send("GET", details).body;
  EXPECT_NE(after, before);
  EXPECT_TRUE(after.contains(R"("amount":9)"));
}

TEST(SampleBackendState, AFolderKeepsTheWritesForTheNextRunAndAFreshOneStartsFromTheFixtures) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    // The inner block ends the first run before the next opens the same folder, so what the second
    // one knows must come from the store's file.
    SampleRun run(folder.path());
    ASSERT_EQ(run.send("PATCH", u"/v2/student/language"_qs, R"({"language_id":"sl","secondary_language_id":"de"})").status,
              200);
  }
  {
    SampleRun again(folder.path());
    EXPECT_EQ(again.object(u"/v2/student"_qs)[u"language_id"].toString(), u"sl"_qs);
    EXPECT_EQ(again.object(u"/v2/student"_qs)[u"secondary_language_id"].toString(), u"de"_qs);
  }
  // A reset takes the folder away; so does a run in memory, or in another folder.
  ASSERT_TRUE(QFile::remove(SampleStore::fileIn(folder.path())));
  // The folder is still there but its store file has been removed, so this run falls back to the
  // fixtures' "de".
  SampleRun reset(folder.path());
  EXPECT_EQ(reset.object(u"/v2/student"_qs)[u"language_id"].toString(), u"de"_qs);
  // The temporary run lives until the end of the whole expression, long enough to answer the
  // request.
  EXPECT_EQ(SampleRun({}).object(u"/v2/student"_qs)[u"language_id"].toString(), u"de"_qs);
}

}  // namespace

}  // namespace morvik::test
