/*
 * Drives StudentViewController against a fake backend: loading the details, then changing the
 * profile picture. A change uploads the picked file, sends the new image's id in a PATCH and then
 * shows the uploaded path. Tests set up their answers first, because page() already loads the
 * details. Waiting is done on the controller's state, busy flag or failed signal, since the
 * replies arrive asynchronously.
 */
#include "scoped_setting.h"
#include "store_fixture.h"

#include "student_view_controller.h"

#include "models/file.h"
#include "models/image.h"
#include "models/student.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

// There is no birthday, the phone is empty and purchases is an empty list, so the header's
// fallbacks are covered as well.
const QByteArray kDetails = R"({"id": "s1", "firstname": "Lena", "surname": "Muster", "contact_phone": "",
  "edges": {"profile_picture": {"id": "img-old", "edges": {"file": {"id": "f-old", "cdn_path": "old.png"}}},
            "purchases": []}})";
// The outer id belongs to the file; the id the PATCH needs is the image's, under edges.
const QByteArray kUploaded = R"({"id": "f-new", "cdn_path": "uploads/new.png", "edges": {"image": {"id": "img-new"}}})";

class StudentViewTest : public StoreTest {
 protected:
  // Writes a real file, since the tests check that it is gone after the change. The QFile closes
  // on return, so its content is written out before the path is used.
  QString pickedPicture() {
    QFile picked(folder.filePath(u"picked.png"_qs));
    picked.open(QIODevice::WriteOnly);
    picked.write("\x89PNG picture");
    return picked.fileName();
  }
  // Searches from the newest request back; the index is signed so that the loop can end at -1.
  // Without a PATCH the result is empty.
  QByteArray lastPatch() const {
    for (qsizetype i = backend.requests().size() - 1; i >= 0; --i)
      if (backend.requests()[i].method == "PATCH") return backend.requests()[i].body;
    return {};
  }
  std::unique_ptr<StudentViewController> page() {
    auto controller = std::make_unique<StudentViewController>(*store);
    controller->setStudentId(u"s1"_qs);
    // Leaving "loading" may also mean a failed load, so tests that care check the state
    // themselves.
    waitUntil([&] { return controller->state() != u"loading"_qs; });
    return controller;
  }
};

}  // namespace

TEST_F(StudentViewTest, TheHeaderShowsWhatTheDetailsHold) {
  answer("GET", u"/employee/student/s1/details"_qs, kDetails);
  const auto view = page();
  EXPECT_EQ(view->state(), u"ready"_qs);
  EXPECT_EQ(view->name(), u"Lena Muster"_qs);
  EXPECT_EQ(view->birthday(), u"Kein Geburtsdatum"_qs);
  EXPECT_EQ(view->phone(), u""_qs);
  EXPECT_EQ(view->picture(), u"old.png"_qs);
  // An empty purchases list still counts as having purchases, while logbooks is not in the answer
  // at all.
  EXPECT_TRUE(view->hasPurchases());
  EXPECT_FALSE(view->hasLogbooks());
}

TEST_F(StudentViewTest, APictureIsUploadedThenSetAndShown) {
  answer("GET", u"/employee/student/s1/details"_qs, kDetails);
  answer("POST", u"/user/image"_qs, kUploaded);
  answer("PATCH", u"/employee/student/s1/profile-picture"_qs, "", 204);
  const auto view = page();
  const QString picked = pickedPicture();
  view->changePicture(picked);
  waitUntil([&] { return !view->busy(); });
  // The first request is the details GET and is skipped. The upload has to come before the PATCH,
  // which needs the id it returns.
  EXPECT_EQ(sent().mid(1), QStringList({u"POST /user/image"_qs, u"PATCH /employee/student/s1/profile-picture"_qs}));
  EXPECT_FALSE(QFile::exists(picked)) << "the uploaded crop is removed";
  EXPECT_EQ(QJsonDocument::fromJson(lastPatch())[u"image"_qs][u"id"_qs].toString(), u"img-new"_qs);
  EXPECT_EQ(view->picture(), u"uploads/new.png"_qs);
}

TEST_F(StudentViewTest, AFailedChangeKeepsThePictureAndReportsIt) {
  answer("GET", u"/employee/student/s1/details"_qs, kDetails);
  answer("POST", u"/user/image"_qs, kUploaded);
  // The upload succeeds and only the PATCH is refused, so the uploaded path must not replace the
  // old picture.
  answer("PATCH", u"/employee/student/s1/profile-picture"_qs, R"({"error": "denied"})", 403);
  const auto view = page();
  QSignalSpy failed(view.get(), &StudentViewController::failed);
  const QString picked = pickedPicture();
  view->changePicture(picked);
  waitUntil([&] { return failed.count() == 1; });
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(view->picture(), u"old.png"_qs);
  EXPECT_FALSE(QFile::exists(picked)) << "a crop whose change failed is removed too";
}

TEST_F(StudentViewTest, ThePictureLiesOnTheImageStoreWhenOneIsSet) {
  // Set before the view is built and held in a named variable, so it lasts for the whole test.
  const ScopedSetting imageStore(u"IMAGE_STORE_URL"_qs, u"https://images.example"_qs);
  answer("GET", u"/employee/student/s1/details"_qs, kDetails);
  answer("POST", u"/user/image"_qs, kUploaded);
  answer("PATCH", u"/employee/student/s1/profile-picture"_qs, "", 204);
  const auto view = page();
  EXPECT_EQ(view->picture(), u"https://images.example/old.png"_qs);
  view->changePicture(pickedPicture());
  waitUntil([&] { return !view->busy(); });
  EXPECT_EQ(view->picture(), u"https://images.example/uploads/new.png"_qs);
}
