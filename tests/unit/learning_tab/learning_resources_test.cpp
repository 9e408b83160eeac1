// The module page's resources and the resource page over a store on the fake back-end.

#include "learning_resource_screen_controller.h"
#include "learning_resources_controller.h"

#include "store_fixture.h"
#include "store_records.h"

#include "utils/launch/save_file_dialog.h"
#include "utils/launch/url_launcher.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace morvik;
using namespace morvik::test;

namespace {

// The display name carries the id, so rows can be told apart by their title. The content has no
// markdown or video key, which the reader has to accept.
ordered_json resourceJson(const char* id, std::vector<qint64> models, const char* type, ordered_json files) {
  return {{"id", id},
          {"exam_model_ids", models},
          {"covered_topic_ids", ordered_json::array()},
          {"display_name", std::string("Unterlage ") + id},
          {"viewed", false},
          {"language_id", "de"},
          {"type", {{"type", type}, {"designation", "x"}}},
          {"content", {{"files", std::move(files)}, {"images", ordered_json::array()}}}};
}

ordered_json file(const char* name, const char* url) { return {{"id", name}, {"name", name}, {"url", url}, {"size", 3}}; }

// Notes the suggested name and MIME type of each request and answers with `place`; an empty
// `place` means the learner cancelled.
class FakeSaveDialog : public SaveFileDialog {
 public:
  QCoro::Task<std::optional<QString>> askSavePlace(QString suggestedName, QString mimeType) override {
    asked << suggestedName + u' ' + mimeType;
    // A copy: the compiler would move from a member named by co_return.
    co_return std::optional<QString>(place);
  }
  QStringList asked;
  std::optional<QString> place;
};

// Stays the process's launcher after the test, so it owns what it records.
class RecordingLauncher : public UrlLauncher {
 public:
  explicit RecordingLauncher(std::shared_ptr<QStringList> opened) : opened_(std::move(opened)) {}
  bool openUrl(const QUrl& url) override {
    *opened_ << url.toString();
    // True reports the address as opened, so the caller sees no failure from the launcher.
    return true;
  }

 private:
  std::shared_ptr<QStringList> opened_;
};

class LearningResourcesTest : public StoreTest {
 protected:
  // The base class goes first, since the store and the back-end used here come from it. Of the
  // three resources, "pdf" and "two" belong to exam model 7 and "other" does not.
  void SetUp() override {
    StoreTest::SetUp();
    answer("GET", u"/v2/student/learning-resources"_qs,
           textList({resourceJson("pdf", {7}, "files", ordered_json::array({file("Blatt.pdf", "/media/blatt.pdf")})),
                     resourceJson("other", {8}, "files", ordered_json::array()),
                     resourceJson("two", {8, 7}, "files",
                                  {file("Blatt.pdf", "/media/blatt.pdf"), file("Bild.png", "ftp://files.example/bild.png")})}));
    run(store->getV2StudentLearningResources());
    dialog.place = saves.filePath(u"gespeichert.pdf"_qs);
    // Only the address is handed over and the dialog stays a member of the fixture, so TearDown
    // has to unset it before the fixture is destroyed.
    setSaveFileDialog(&dialog);
    setUrlLauncher(std::make_unique<RecordingLauncher>(launched));
  }
  void TearDown() override {
    // A view report's answer may still be on its way to the store.
    QTest::qWait(100);
    setSaveFileDialog(nullptr);
    StoreTest::TearDown();
  }

  QTemporaryDir saves;
  FakeSaveDialog dialog;
  std::shared_ptr<QStringList> launched = std::make_shared<QStringList>();
  // Must stay below `launched`: members are initialised in the order of their declaration, and
  // this refers to the list it points to.
  QStringList& opened = *launched;
};

TEST_F(LearningResourcesTest, TheModulesResourcesAreTakenOnceAndTicked) {
  LearningResourcesController card(*store);
  card.setExamModelId(7);
  ASSERT_EQ(card.resources()->count(), 2);
  EXPECT_EQ(card.resources()->rows()[0][0].toString(), u"Unterlage pdf"_qs);
  EXPECT_EQ(card.resources()->rows()[1][0].toString(), u"Unterlage two"_qs);
  EXPECT_FALSE(card.resources()->rows()[1][2].toBool());

  // Marked viewed by its page: the tick shows on the next store change, the list stays.
  answer("POST", u"/v2/student/learning-resources/two/view"_qs, "", 204);
  { LearningResourceScreenController page(*store, [] { return qint64(0); }); page.setResourceId(u"two"_qs); }
  // The page reports the view when its block ends and destroys it. The request goes out later, so
  // it is waited for before the listeners are notified.
  waitUntil([&] { return sent().contains(u"POST /v2/student/learning-resources/two/view"_qs); });
  store->notifyListeners();
  ASSERT_EQ(card.resources()->count(), 2);
  EXPECT_TRUE(card.resources()->rows()[1][2].toBool());
}

TEST_F(LearningResourcesTest, TheSinglePdfIsDownloadedSavedAndOpened) {
  answer("GET", u"/media/blatt.pdf"_qs, "%PDF-1.4 sample");
  LearningResourcesController card(*store);
  card.setExamModelId(7);
  QSignalSpy snackbar(&card, &LearningResourcesController::snackbarRequested);
  QSignalSpy failed(&card, &ActionController::failed);
  card.open(0);
  // open returns while the download is still running; busy is already set and falls only once the
  // file is saved and opened.
  EXPECT_TRUE(card.busy());
  waitUntil([&] { return !card.busy(); });

  ASSERT_EQ(snackbar.count(), 1);
  EXPECT_EQ(snackbar[0][0].toString(), u"Dokument wird geladen..."_qs);
  EXPECT_EQ(failed.count(), 0);
  EXPECT_EQ(dialog.asked, QStringList{u"Blatt.pdf application/pdf"_qs});
  QFile saved(*dialog.place);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("%PDF-1.4 sample"));
  // The saved copy is opened, as a file URL, not the address on the server.
  EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(*dialog.place).toString()});

  // Cancelled: nothing written, nothing opened.
  saved.remove();
  // An empty place is a cancelled dialog. The first round's file was removed just before, or the
  // check that nothing is written would find it.
  dialog.place.reset();
  opened.clear();
  card.open(0);
  waitUntil([&] { return !card.busy(); });
  EXPECT_FALSE(QFile::exists(saves.filePath(u"gespeichert.pdf"_qs)));
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(LearningResourcesTest, AFailedDownloadReachesTheErrorDialog) {
  answer("GET", u"/media/blatt.pdf"_qs, R"({"message":"gone"})", 404);
  LearningResourcesController card(*store);
  card.setExamModelId(7);
  QSignalSpy failed(&card, &ActionController::failed);
  card.open(0);
  waitUntil([&] { return !card.busy(); });
  EXPECT_EQ(failed.count(), 1);
  // The file is fetched before the place is asked for, so a failed download does not bring up the
  // dialog.
  EXPECT_TRUE(dialog.asked.isEmpty());
}

TEST_F(LearningResourcesTest, ThePageReportsItsVisibleTimeAtEveryClose) {
  answer("POST", u"/v2/student/learning-resources/two/view"_qs, "", 204);
  qint64 now = 0;
  // -1 leaves that step out. The clock runs in milliseconds and the report is in seconds: paused
  // at 1000, resumed at 4000 and closed at 4500 makes 1000 + 500, so 1.5.
  for (const auto& [pauseAt, resumeAt, closeAt, seconds] :
       std::vector<std::tuple<qint64, qint64, qint64, double>>{{-1, -1, 2500, 2.5}, {1000, -1, 5000, 1.0},
                                                                {1000, 4000, 4500, 1.5}}) {
    now = 0;
    auto page = std::make_unique<LearningResourceScreenController>(*store, [&] { return now; });
    page->setResourceId(u"two"_qs);
    if (pauseAt >= 0) {
      now = pauseAt;
      page->setPaused(true);
    }
    if (resumeAt >= 0) {
      now = resumeAt;
      page->setPaused(false);
    }
    now = closeAt;
    // Destroying the page sends the report with the time up to that moment, so `now` has to be
    // moved before this line.
    page.reset();
    waitUntil([&] { return sent().count(u"POST /v2/student/learning-resources/two/view"_qs) > 0; });
    const RecordedRequest& report = backend.requests().back();
    EXPECT_EQ(report.path, u"/v2/student/learning-resources/two/view"_qs);
    const auto body = ordered_json::parse(report.body.toStdString());
    EXPECT_DOUBLE_EQ(body["time"].get<double>(), seconds) << closeAt;
    EXPECT_EQ(body["language_id"], "de");
    // Without this the next round's wait would be met by the report of this one. `report` refers
    // to a recorded request and must not be read afterwards.
    backend.clearRequests();
  }
}

TEST_F(LearningResourcesTest, TheFilesPageListsTheFilesAndOpensOnlyWebAddresses) {
  answer("POST", u"/v2/student/learning-resources/two/view"_qs, "", 204);
  {
    LearningResourceScreenController page(*store, [] { return qint64(0); });
    page.setResourceId(u"two"_qs);
    EXPECT_EQ(page.page(), LearningResourceScreenController::FilesPage);
    ASSERT_EQ(page.files()->count(), 2);
    EXPECT_EQ(page.files()->rows()[0][1].toString(), u"3 Bytes"_qs);
    QSignalSpy failed(&page, &ActionController::failed);
    // This file has only a path, which is resolved against the API's address with a single slash
    // between them; the checks leave the host open.
    page.openFile(0);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(u"http://"_qs) && opened[0].endsWith(u"/media/blatt.pdf"_qs))
        << opened[0].toStdString();
    EXPECT_FALSE(opened[0].contains(u"//media"_qs));
    // The ftp address is not given to the launcher; the attempt ends in the failed signal instead.
    page.openFile(1);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(failed.count(), 1);
  }
  // Closing the page has sent a view report here too, and it should arrive before the fixture is
  // torn down.
  waitUntil([&] { return sent().contains(u"POST /v2/student/learning-resources/two/view"_qs); });
}

}  // namespace
