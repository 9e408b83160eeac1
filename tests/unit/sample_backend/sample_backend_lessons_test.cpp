/*
 * Sends the staff's lesson writes through the endpoint catalogue to the sample back-end and checks
 * that the answers reflect what was sent. SetUp loads the fixture routes, adds the stateful
 * handlers, which are given one common store, and then points the client at the back-end's
 * address. The tests call the catalogue and let runTask wait for the typed result. The upload test
 * goes one step further and fetches the stored picture from the address in the answer.
 */
#include "http_client_fixture.h"
#include "lesson_samples.h"
#include "run_task.h"
#include "sample_backend_fixture.h"
#include "sample_state.h"

#include "models/course_lesson_patch.h"
#include "models/course_lesson_student.h"
#include "models/employee.h"
#include "models/file.h"
#include "models/image.h"
#include "models/student.h"
#include "models/training_card_topic_student.h"
#include "provider/api/api_provider_base.h"
#include "utils/networking/api_endpoint.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::test;

namespace {

class SampleLessonsTest : public HttpClientTest {
 protected:
  void SetUp() override {
    HttpClientTest::SetUp();
    ASSERT_NO_THROW(backend.loadFixtures(fixturesDir().filePath(u"routes.json"_qs)));
    ASSERT_NO_THROW(addSampleState(backend, store, fixturesDir().path()));
    ASSERT_NO_THROW(addSampleLessonHandlers(backend, fixturesDir().path(), store));
    QString address = backend.baseUrl().toString();
    // The trailing slash goes, because the catalogue puts its own in front of each path.
    address.chop(1);
    net::setApiEndpoint(address);
    catalogue = std::make_unique<ApiProviderBase>(client.get());
  }
  SampleStore store;
  std::unique_ptr<ApiProviderBase> catalogue;
};

TEST_F(SampleLessonsTest, AttendanceEchoesThePathsLearnerAndTheFlags) {
  CourseLessonPatch patch;
  patch.present = true;
  patch.checkedViaQrCode = true;
  // The patch holds just the two flags, so both ids in the answer must stem from the path. The
  // surname is in neither, so the back-end has to look the learner up.
  const CourseLessonStudent entry = runTask(catalogue->putEmployeeCourseLessonStudent(
      u"cl-2026-12-b-06"_qs, u"b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579"_qs, patch));
  EXPECT_EQ(entry.courseLessonID, u"cl-2026-12-b-06"_qs);
  EXPECT_EQ(entry.studentID, u"b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579"_qs);
  EXPECT_TRUE(entry.present);
  EXPECT_TRUE(entry.checkedViaQrCode);
  ASSERT_TRUE(entry.edges.student);
  EXPECT_EQ(entry.edges.student->surname, u"Beispiel"_qs);
}

TEST_F(SampleLessonsTest, ATrainingCardValueGetsAFreshIdTheAmountAndTheEmployee) {
  EmployeeStudentTrainingCardPost post;
  post.amount = 7;
  const auto first = runTask(catalogue->putEmployeeStudentTrainingCard(u"s"_qs, u"dl"_qs, u"tct-einparken"_qs, post));
  // The same post to the same path: a differing id can only come from the back-end.
  const auto second = runTask(catalogue->putEmployeeStudentTrainingCard(u"s"_qs, u"dl"_qs, u"tct-einparken"_qs, post));
  EXPECT_EQ(first.amount, 7);
  EXPECT_NE(first.id, second.id);
  ASSERT_TRUE(first.edges.employee);
  EXPECT_EQ(first.edges.employee->firstname, u"Lena"_qs);
}

TEST_F(SampleLessonsTest, AnUploadedSignatureIsKeptAndServed) {
  QImage drawing(QSize(40, 20), QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared before the single black one is set.
  drawing.fill(Qt::transparent);
  drawing.setPixelColor(5, 5, Qt::black);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  drawing.save(&buffer, "PNG");

  const File file = runTask(catalogue->uploadImageFromRam(png));
  ASSERT_TRUE(file.edges.image);
  EXPECT_FALSE(file.edges.image->id.isEmpty());
  // Checked before the download, so that the request below goes to the test's own back-end.
  ASSERT_TRUE(file.cdnPath.toString().startsWith(backend.baseUrl().toString()));

  QNetworkAccessManager network;
  // Declared after the manager and therefore destroyed before it, since the manager would
  // otherwise delete the reply first.
  std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(file.cdnPath))));
  ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
  QImage served;
  ASSERT_TRUE(served.loadFromData(reply->readAll(), "PNG"));
  EXPECT_EQ(served.size(), QSize(40, 20));
}

}  // namespace
