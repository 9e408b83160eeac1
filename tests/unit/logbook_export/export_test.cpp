// The logbook export: the values a kind offers, the ticks and the enable rule, the request and
// file name composed from a choice, and the runner's outcome after the dialog has closed.

#include "store_fixture.h"
#include "store_records.h"

#include "widgets/mydrivingschool/L17/l17_export_dialog/export_dialog_controller.h"

#include "intl_config.h"

#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace morvik::test {
namespace {

// car-b stands before car-a, so the logbook's order can be told from an order by id. car-a's name
// is a single blank, which brings out the fallback to the plate, and the one trip is offered
// although its date is null.
constexpr const char* kLogbook = R"({
  "cars": [{"id": "car-b", "name": "Familienauto", "license_plate": "G-1"}, {"id": "car-a", "name": " ", "license_plate": "GU-2"}],
  "companions": [{"id": "p1", "firstname": "Eva", "surname": "Lind"}, {"id": "p2", "firstname": "Max", "surname": "Berg"}],
  "inspection_trips": [{"type": "first", "designation": "1. Ausbildungsfahrt", "date": null}],
  "entries": [],
  "edit_locked_entries": {"allowed": false, "until": null}
})";

// Dialogs come and go in these tests while the one LogbookExports stays with the fixture, as an
// export has to outlive the dialog that started it.
class ExportTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Takes the place of real saving: it notes the name, marks a call that came without bytes, and
    // reads saveOutcome afresh on each call, so a test can change the outcome between two
    // downloads.
    exports = std::make_unique<LogbookExports>(*store, [this](std::optional<QByteArray> bytes, QString name) {
      saved << (bytes ? name : u"no bytes "_qs + name);
      return savedAs(saveOutcome);
    });
    loadStudent(text(studentJson({{"firstname", "Lena"}, {"surname", "Muster"}})));
    backend.addJsonRoute("GET", u"/v2/student/logbook"_qs, 200, kLogbook);
    run(store->getV2StudentLogbook());
  }
  std::unique_ptr<ExportDialogController> dialog() {
    return std::make_unique<ExportDialogController>(*store, *exports);
  }
  // Title and tick end up in one string, so a single comparison covers order and ticks together.
  static QStringList rows(const ExportDialogController& controller) {
    QStringList result;
    for (const ExportValueRows::Row& row : controller.rows().rows()) result << row.title + (row.ticked ? u" ✓"_qs : u""_qs);
    return result;
  }

  // Holds today at 1 February 2027, which the file names show as 01.02.2027.
  ScopedDateTimeClock clock{DateTime::parse(u"2027-02-01T09:00:00Z"_qs)->microsecondsSinceEpoch()};
  QStringList saved;  // "name" per save, or "no bytes name"
  PdfSaveOutcome saveOutcome = PdfSaveOutcome::saved;
  std::unique_ptr<LogbookExports> exports;

 private:
  // Takes the outcome by value, because a coroutine's frame keeps its own copy of a value
  // parameter while a reference could dangle.
  static QCoro::Task<PdfSaveOutcome> savedAs(PdfSaveOutcome outcome) { co_return outcome; }
};

}  // namespace
}  // namespace morvik::test

TEST_F(ExportTest, EachKindOffersItsValuesInTheLogbooksOrder) {
  auto controller = dialog();
  EXPECT_EQ(controller->typeLabels(), (QStringList{u"Alles"_qs, u"Fahrtenbuch"_qs, u"Begleiter"_qs, u"Auto"_qs}));
  EXPECT_EQ(exportTypeText(ExportType::car), u"ExportType.car"_qs);
  EXPECT_TRUE(rows(*controller).isEmpty());
  EXPECT_TRUE(controller->canDownload());  // "Alles" needs no tick
  // The index counts along typeLabels(): 3 is Auto, 2 Begleiter, 1 Fahrtenbuch.
  controller->selectType(3);
  EXPECT_EQ(rows(*controller), (QStringList{u"Familienauto"_qs, u"GU-2"_qs}));  // a blank name shows the plate
  EXPECT_FALSE(controller->canDownload());
  controller->selectType(2);
  EXPECT_EQ(rows(*controller), (QStringList{u"Eva Lind"_qs, u"Max Berg"_qs}));
  controller->selectType(1);
  EXPECT_EQ(rows(*controller), QStringList{u"1. Ausbildungsfahrt"_qs});
}

TEST_F(ExportTest, TicksKeepTheirOrderAndAKindChangeClearsThem) {
  auto controller = dialog();
  controller->selectType(3);
  // The ticks run car-b; car-b, car-a; car-a; car-a, car-b. Unticking gives up the place, so
  // ticking again puts the car last.
  controller->toggle(0);  // B
  controller->toggle(1);  // A
  controller->toggle(0);  // B off
  controller->toggle(0);  // B again: after A
  // Rows stay in the logbook's order; only the request and the file name follow the order of
  // ticking.
  EXPECT_EQ(rows(*controller), (QStringList{u"Familienauto ✓"_qs, u"GU-2 ✓"_qs}));
  EXPECT_TRUE(controller->canDownload());
  const ExportRequest request = controller->request();
  EXPECT_EQ(request.requestText, u"car-a,car-b"_qs);
  EXPECT_EQ(request.fileName, u"Fahrtenbuch (GU-2,Familienauto - 01.02.2027) von Lena Muster"_qs);

  controller->selectType(2);
  EXPECT_FALSE(controller->canDownload());
  controller->selectType(3);
  EXPECT_EQ(rows(*controller), (QStringList{u"Familienauto"_qs, u"GU-2"_qs}));  // nothing ticked any more
}

TEST_F(ExportTest, TheFileNameNamesTheChoiceTodayAndTheLearner) {
  auto controller = dialog();
  EXPECT_EQ(controller->request().fileName, u"Fahrtenbuch (gesamt - 01.02.2027) von Lena Muster"_qs);
  controller->selectType(2);
  controller->toggle(1);
  controller->toggle(0);
  EXPECT_EQ(controller->request().requestText, u"p2,p1"_qs);
  EXPECT_EQ(controller->request().fileName, u"Fahrtenbuch (Max Berg,Eva Lind - 01.02.2027) von Lena Muster"_qs);
  controller->selectType(1);
  controller->toggle(0);
  // A trip is requested by its type, as the logbook gives it no id.
  EXPECT_EQ(controller->request().requestText, u"first"_qs);
}

TEST_F(ExportTest, DownloadingAsksForTheDocumentThenSavesItAndTellsAFailure) {
  backend.addRoute("GET", u"/v2/student/logbook/range/pdf"_qs, {.headers = {{"Content-Type", "application/pdf"}}, .body = "%PDF-1.4"});
  backend.addRoute("GET", u"/v2/student/logbook/car/pdf"_qs, {.status = 500, .headers = {}, .body = R"({"message":"broken"})"});
  QSignalSpy snackbars(exports.get(), &LogbookExports::snackbarRequested);
  QSignalSpy failures(exports.get(), &LogbookExports::failed);

  // The dialog is a temporary and gone at the end of this statement, so the rest of the export
  // runs without it.
  dialog()->download();
  waitUntil([&] { return !exports->busy(); });
  EXPECT_EQ(saved, QStringList{u"Fahrtenbuch (gesamt - 01.02.2027) von Lena Muster"_qs});
  ASSERT_FALSE(backend.requests().isEmpty());
  // The whole logbook is asked for as a date range, from the year 1000 to the year 3000.
  EXPECT_EQ(backend.requests().last().query.toString(QUrl::FullyDecoded), u"start=01.01.1000&end=01.01.3000"_qs);
  ASSERT_EQ(snackbars.count(), 1);
  EXPECT_EQ(snackbars[0][0].toString(), u"Fahrtenbuch wird exportiert..."_qs);

  saveOutcome = PdfSaveOutcome::failed;
  dialog()->download();
  waitUntil([&] { return !exports->busy(); });
  // One message from the first export, then the announcement and the failure from this one; a
  // successful save adds none.
  ASSERT_EQ(snackbars.count(), 3);
  EXPECT_EQ(snackbars[2][0].toString(), u"Fahrtenbuch konnte nicht gespeichert werden"_qs);

  // A refused request reaches the central dialog; nothing is saved.
  auto cars = dialog();
  cars->selectType(3);
  cars->toggle(0);
  cars->download();
  waitUntil([&] { return !exports->busy(); });
  EXPECT_EQ(failures.count(), 1);
  // Two, as the saver was also called for the export whose save failed.
  EXPECT_EQ(saved.size(), 2);

  // In the learner's language, as the app's tables have them.
  static IntlConfig texts;
  IntlLocalizations::init(texts, [] { return u"en_GB"_qs; });
  IntlLocalizations::setLocale({u"en"_qs, {}, {}});
  // Counted from here, since the refused request may have added messages of its own.
  const qsizetype before = snackbars.count();
  saveOutcome = PdfSaveOutcome::failed;
  dialog()->download();
  waitUntil([&] { return !exports->busy(); });
  ASSERT_EQ(snackbars.count(), before + 2);
  EXPECT_EQ(snackbars[before][0].toString(), u"Exporting logbook..."_qs);
  EXPECT_EQ(snackbars[before + 1][0].toString(), u"The logbook could not be saved"_qs);
}

TEST_F(ExportTest, WithoutALearnerNothingIsExported) {
  run(store->resetLearnerState());
  auto controller = dialog();
  EXPECT_FALSE(controller->hasStudent());
  controller->download();
  // Checked without waiting: download() must not even have started an export.
  EXPECT_FALSE(exports->busy());
  EXPECT_TRUE(saved.isEmpty());
}
