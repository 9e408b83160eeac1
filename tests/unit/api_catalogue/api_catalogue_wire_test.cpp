// What the catalogue puts on the wire beyond verb, path and body: multipart forms and their
// pictures, decode failures, encoded path segments, optional query entries and empty answers.

#include "api_catalogue_fixture.h"

#include <QImage>

using namespace morvik;
using namespace morvik::test;

namespace {

// None of these bytes is zero, so the constructor that reads up to a terminator takes the whole
// signature.
const QByteArray pngSignature("\x89PNG\r\n\x1a\n");

// A file part that must hold the picture of that colour re-encoded as PNG.
void expectPngPart(const FormPart& part, const QString& name, Qt::GlobalColor colour = Qt::red) {
  EXPECT_EQ(part.name, name);
  EXPECT_EQ(part.fileName, u"image.png"_qs);
  EXPECT_EQ(part.contentType, "application/octet-stream");
  EXPECT_TRUE(part.data.startsWith(pngSignature));
  // The format is fixed to PNG, so a picture passed on as BMP would give a null image and fail the
  // size check. PNG loses nothing, which lets the colour be compared exactly.
  const QImage image = QImage::fromData(part.data, "PNG");
  EXPECT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(colour));
}

using ApiCatalogueWireTest = ApiCatalogueTest;

TEST_F(ApiCatalogueWireTest, PictureUploadsAreMultipartFormsOnTheWire) {
  backend.addJsonRoute("POST", "/user/image", 200, R"({"id":"file-1"})");
  runTask(catalogue->uploadImage(pictureFile()));
  runTask(catalogue->uploadImageFromRam(bmpPicture()));

  ASSERT_EQ(backend.requests().size(), 2);
  // The upload's own content type gives way to the form's, once, with its boundary.
  for (const RecordedRequest& sent : backend.requests()) {
    // Gathers each header of that name in whatever case, so a content type left over beside the
    // form's would make the size 2.
    QByteArrayList contentTypes;
    for (const auto& [name, value] : sent.headers) {
      if (name.compare("content-type", Qt::CaseInsensitive) == 0) contentTypes << value;
    }
    ASSERT_EQ(contentTypes.size(), 1);
    EXPECT_TRUE(contentTypes[0].startsWith("multipart/form-data; boundary=")) << contentTypes[0].toStdString();
  }
  // Requests are recorded in the order sent: the upload from the file first, the one from memory
  // second.
  const QList<FormPart> streamed = formParts(backend.requests()[0]);
  ASSERT_EQ(streamed.size(), 1);
  EXPECT_EQ(streamed[0].name, u"file"_qs);
  EXPECT_EQ(streamed[0].fileName, u"portrait.bmp"_qs);
  EXPECT_EQ(streamed[0].contentType, "application/octet-stream");
  EXPECT_EQ(streamed[0].data, bmpPicture());  // sent as stored, not converted

  const QList<FormPart> fromMemory = formParts(backend.requests()[1]);
  ASSERT_EQ(fromMemory.size(), 1);
  // The same BMP bytes must arrive as PNG here, because only the upload from memory is re-encoded.
  expectPngPart(fromMemory[0], u"file"_qs);
}

TEST_F(ApiCatalogueWireTest, EntryFormCarriesOnlyTheSignaturesGiven) {
  struct Case {
    const char* name;
    bool companion;
    bool student;
    QStringList parts;
  };
  // The expected names also fix the order of the parts: the body first, then the student's
  // signature, then the companion's.
  const Case cases[] = {
      {"both", true, true, {u"body"_qs, u"signature_student"_qs, u"signature_companion"_qs}},
      {"student only", false, true, {u"body"_qs, u"signature_student"_qs}},
      {"companion only", true, false, {u"body"_qs, u"signature_companion"_qs}},
      {"none", false, false, {u"body"_qs}},
  };
  backend.addJsonRoute("PATCH", "/v2/student/logbook/entry/en-1", 200, R"({"id":"en-1"})");
  const Json entry{{"end_kilometers", 12.5}, {"waypoints", {"Graz", "Wien – Mitte"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the count asserted below would grow with each case. The route stays in place
    // for the whole loop.
    backend.clearRequests();
    // Told apart by colour, so that a companion signature sent as the learner's shows.
    const auto signature = [](bool given, Qt::GlobalColor colour) {
      return given ? std::optional(bmpPicture(colour)) : std::nullopt;
    };

    // The companion's picture is passed before the student's, the reverse of their order on the
    // wire, so the two are easily swapped.
    runTask(catalogue->patchV2StudentLogbookEntryWithSignatures(u"en-1"_qs, bodyFrom<V2LogbookEntryPut>(entry),
                                                                signature(c.companion, Qt::blue),
                                                                signature(c.student, Qt::red)));

    ASSERT_EQ(backend.requests().size(), 1);
    const QList<FormPart> parts = formParts(lastRequest());
    // Ends the test before the parts are indexed if one is absent or surplus.
    ASSERT_EQ(partNames(parts), c.parts);
    // The record travels as a plain field, without the file name that the picture parts have.
    EXPECT_FALSE(parts[0].fileName.has_value());
    EXPECT_TRUE(containsJson(Json::parse(parts[0].data.toStdString()), entry));
    // Skips the body. With no signatures given, nothing is left to visit.
    for (const FormPart& part : parts.mid(1)) {
      expectPngPart(part, part.name, part.name == u"signature_companion" ? Qt::blue : Qt::red);
    }
  }
}

TEST_F(ApiCatalogueWireTest, UndecodablePictureFailsBeforeAnythingIsSent) {
  // The wildcard route would answer a call that was sent after all, so such a call would show up
  // as a success and a recorded request.
  backend.addJsonRoute("*", "/**", 200, "{}");
  const QByteArray noPicture("GIF89a but not really");
  // The task is taken by value and moved on, as it can be awaited only once. An exception of
  // another type is not caught here and fails the test.
  const auto expectDecodeFailure = [](auto task) {
    try {
      runTask(std::move(task));
      ADD_FAILURE() << "the call succeeded";
    } catch (const ImageDecodeError& error) {
      EXPECT_STREQ(error.what(), "Failed to decode image from ByteData");
    }
  };

  expectDecodeFailure(catalogue->uploadImageFromRam(noPicture));
  // The first picture is sound and the second is not, so decoding one of them must not be enough
  // to send the form. The call after this has the bad picture in the first place and none in the
  // second.
  expectDecodeFailure(catalogue->postV2StudentLogbookEntryWithSignatures(bodyFrom<V2LogbookEntryPut>(Json::object()),
                                                                         bmpPicture(), noPicture));
  expectDecodeFailure(catalogue->patchV2StudentLogbookEntryWithSignatures(
      u"en-1"_qs, bodyFrom<V2LogbookEntryPut>(Json::object()), noPicture, std::nullopt));

  EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(ApiCatalogueWireTest, PathParameterStaysOneSegment) {
  // No route: the failure carries the URL exactly as it went out.
  QByteArray sentUrl;
  // If the call succeeded, sentUrl would stay empty and the comparison below would fail as well.
  try {
    runTask(catalogue->getV2AuthTicket(u"a/b?c=d ä"_qs));
    ADD_FAILURE() << "the call succeeded";
  } catch (const net::RequestException& failure) {
    sentUrl = failure.request().fullUrl().toEncoded();
  }

  // The slash becomes %2F, the question mark %3F, the equals sign %3D, the space %20, and "ä" its
  // two UTF-8 bytes %C3%A4. The base URL already ends in a slash, so none is added before "v2".
  EXPECT_EQ(sentUrl, backend.baseUrl().toEncoded() + "v2/auth/ticket/a%2Fb%3Fc%3Dd%20%C3%A4");
  ASSERT_EQ(backend.requests().size(), 1);
  EXPECT_EQ(lastRequest().path, u"/v2/auth/ticket/a/b?c=d ä"_qs);  // decoded by the server
  // An unescaped question mark would have cut the path short and left "c=d ä" here as a query.
  EXPECT_TRUE(lastRequest().query.isEmpty());
}

TEST_F(ApiCatalogueWireTest, StudentSearchTextIsTheOnlyOptionalQueryEntry) {
  backend.addJsonRoute("GET", "/employee/students", 200, "[]");
  const QueryItems paging{{u"offset"_qs, u"0"_qs},        {u"pageSize"_qs, u"50"_qs},   {u"sortAsc"_qs, u"false"_qs},
                          {u"sort"_qs, u"created_at"_qs}, {u"idsOnly"_qs, u"false"_qs}, {u"operation"_qs, u"read"_qs}};
  QueryItems searching = paging;
  // The lists are compared in order, so the search text has to sit at index 4, between "sort" and
  // "idsOnly".
  searching.insert(4, {u"query"_qs, u"Anna & Co"_qs});

  // Without a search text the entry must be missing altogether, not sent with an empty value.
  runTask(catalogue->getEmployeeStudents(0, std::nullopt));
  runTask(catalogue->getEmployeeStudents(0, u"Anna & Co"_qs));

  ASSERT_EQ(backend.requests().size(), 2);
  EXPECT_EQ(backend.requests()[0].query.queryItems(QUrl::FullyDecoded), paging);
  // An unescaped "&" in the text would split the entry in two, "query=Anna " and " Co", and the
  // lists would differ.
  EXPECT_EQ(backend.requests()[1].query.queryItems(QUrl::FullyDecoded), searching);
}

TEST_F(ApiCatalogueWireTest, PdfAnswerWithoutBodyGivesNothing) {
  backend.addRoute("GET", "/v2/student/logbook/range/pdf", {.status = 204, .headers = {}, .body = {}});

  // The absent body must come back as no value, which differs from a value holding zero bytes.
  EXPECT_EQ(runTask(catalogue->getV2StudentLogbookRangePdf()), std::nullopt);
}

TEST_F(ApiCatalogueWireTest, ResultlessCallIgnoresWhateverComesBack) {
  // JSON of a shape nobody asked for, text that is no JSON, and no body at all: none of them may
  // make the call throw.
  const ScriptedResponse answers[] = {
      {.headers = {{"Content-Type", "application/json"}}, .body = R"([{"id":"unexpected"}])"},
      {.headers = {{"Content-Type", "text/plain"}}, .body = "OK"},
      {.status = 204, .headers = {}, .body = {}},
  };
  for (const ScriptedResponse& answer : answers) {
    backend.addRoute("DELETE", "/v2/student/question/5/save", answer);
    EXPECT_NO_THROW(runTask(catalogue->deleteV2StudentQuestionSave(5))) << answer.body.toStdString();
  }
  // Shows that each of the three calls did reach the back-end, which the absence of an exception
  // alone would not.
  EXPECT_EQ(backend.requests().size(), 3);
}

}  // namespace

namespace {

TEST_F(ApiCatalogueWireTest, NoExamComputerAnswerHandsOutTheSupervisorPassword) {
  // The two literals join into one JSON object. It does contain the password, so the empty field
  // below is the result of reading and not of a missing key.
  const QByteArray answer = R"({"id":"ec-1","name":"Station 1","admin_password":"geheim",)"
                          R"("driving_school":{"id":"ds-1","name":"Fahrschule Graz","learning_algorithm":{}}})";
  backend.addJsonRoute("GET", "/v2/exam-computer", 200, answer);
  backend.addJsonRoute("DELETE", "/v2/exam-computer/current-learning-session", 200, answer);

  const V2ExamComputer read = runTask(catalogue->getV2ExamComputer(u"tok"_qs));
  const V2ExamComputer closed = runTask(catalogue->deleteV2ExamComputerCurrentLearningSession(u"tok"_qs));
  for (const V2ExamComputer* computer : {&read, &closed}) {
    // The ID proves that the answer was read into the record. Without it, a record left at its
    // defaults would pass the password check too.
    EXPECT_EQ(computer->id, u"ec-1"_qs);
    EXPECT_EQ(computer->adminPassword, std::nullopt);
  }
}

}  // namespace
