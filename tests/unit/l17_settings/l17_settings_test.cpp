// The L17 settings over a store on the fake back-end: the cards' rows, the figures of a car's
// drives, the page found again by id and its refused deletion, the dialogs' validators, one save
// at a time and the upper-cased plate.

#include "car_companion_overview_controller.h"
#include "l17_settings_controller.h"
#include "logbook_detail_statistics.h"
#include "logbook_store_fixture.h"
#include "persist_dialog_controller.h"
#include "upper_case_text_formatter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace morvik::test {
namespace {

// The four cars cover the forms a name can take: given, empty, blanks only and absent. c1 has two
// complete drives, of 10 and 15 km, and only the second names companion p1. c2 has just an invalid
// drive without an end, and c3 and c4 have none, which is why the deletion test uses c4.
constexpr const char* kSettingsLogbook = R"({
  "cars": [{"id": "c1", "name": "Golf", "license_plate": "G-1AB"}, {"id": "c2", "name": "", "license_plate": "W-2"},
           {"id": "c3", "name": "   ", "license_plate": "W-3"}, {"id": "c4", "license_plate": "W-4"}],
  "companions": [{"id": "p1", "firstname": "Eva", "surname": "Lind"}],
  "inspection_trips": [],
  "entries": [
    {"id": "e1", "start_kilometers": 0, "end_kilometers": 10, "date": "2026-03-02T10:00:00Z", "car_id": "c1"},
    {"id": "e2", "start_kilometers": 10, "end_kilometers": 25, "date": "2026-03-05T10:00:00Z", "car_id": "c1",
     "companion_id": "p1"},
    {"id": "e3", "start_kilometers": 30, "date": "2026-03-06T10:00:00Z", "car_id": "c2", "invalid": true}
  ],
  "edit_locked_entries": {}
})";

// Puts all rows on one line so that a single comparison checks order, title and subtitle together.
// A row reads id=title/subtitle, as in c1=Golf/G-1AB, and the slash is dropped when the subtitle
// is empty.
QString describe(const LogbookRecordsModel& model) {
  QStringList rows;
  for (const LogbookRecordRow& row : model.rows())
    rows << row.id + u'=' + row.title + (row.subtitle.isEmpty() ? QString() : u'/' + row.subtitle);
  return rows.join(u' ');
}

// Leaves out an end or start by passing std::nullopt. The date has to be one that DateTime::parse
// accepts, because the result is dereferenced at once.
V2LogbookEntry entry(std::optional<double> start, std::optional<double> end, const char* date) {
  V2LogbookEntry drive;
  drive.startKilometers = start;
  drive.endKilometers = end;
  drive.date = *DateTime::parse(QString::fromLatin1(date));
  return drive;
}

using L17SettingsTest = LogbookStoreTest;

TEST_F(L17SettingsTest, TheCardsListTheRecordsAndThePlateBeneathANamedCar) {
  L17SettingsController settings(*store);
  // Attached before the logbook is loaded, so that it watches the model's change signals through
  // both the load and the later patch; in Fatal mode a broken model rule aborts the run.
  QAbstractItemModelTester tester(settings.cars(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(settings.cars()->count(), 0);  // no logbook: the empty states
  loadLogbook(kSettingsLogbook);
  // An empty name: the plate alone; a name of blanks: the plate, and the plate again beneath.
  EXPECT_EQ(describe(*settings.cars()), u"c1=Golf/G-1AB c2=W-2 c3=W-3/W-3 c4=W-4"_qs);
  EXPECT_EQ(describe(*settings.companions()), u"p1=Eva Lind"_qs);

  // The route has to exist before the patch is run, and its body is the record that the store
  // takes over.
  backend.addJsonRoute("PATCH", "/v2/student/logbook/car/c1", 200,
                       R"({"id": "c1", "name": "Polo", "license_plate": "G-1AB"})");
  V2LogbookCarPut body;
  body.name = u"Polo"_qs;
  body.licensePlate = u"G-1AB"_qs;
  runTask(store->patchV2StudentLogbookCar(u"c1"_qs, body));
  EXPECT_EQ(describe(*settings.cars()), u"c2=W-2 c3=W-3/W-3 c4=W-4 c1=Polo/G-1AB"_qs);  // moved to the end
}

// The first drive is the earliest by date, not by position: the second case lists the 5th before
// the 4th and expects the 4th. Rounding comes last, so 25 km over two drives is 12.5 and shows as
// 13 km. A drive without an end adds nothing to the total but still counts in the average, hence
// 10 km over two drives gives 5 km.
TEST(LogbookDetailStatistics, CountsEveryDriveInWholeKilometres) {
  const V2LogbookEntry one = entry(0, 12.4, "2026-03-02T10:00:00Z");
  const V2LogbookEntry ten = entry(0, 10, "2026-03-05T10:00:00Z");
  const V2LogbookEntry fifteen = entry(10, 25, "2026-03-04T10:00:00Z");
  const V2LogbookEntry noKilometres = entry(5, std::nullopt, "2026-03-07T10:00:00Z");
  // 00:30 in Vienna is the day before in UTC: the local day counts.
  const V2LogbookEntry afterMidnight = entry(0, 1, "2026-03-01T23:30:00Z");
  const struct {
    const char* name;
    // Holds pointers to the local drives above, which outlive the table.
    std::vector<const V2LogbookEntry*> entries;
    const char *first, *total, *average;
  } cases[] = {
      {"one of 12.4 km", {&one}, "02.03.2026", "12 km", "12 km"},
      {"10 and 15 km", {&ten, &fifteen}, "04.03.2026", "25 km", "13 km"},
      {"one without kilometres", {&ten, &noKilometres}, "05.03.2026", "10 km", "5 km"},
      {"after midnight", {&afterMidnight}, "02.03.2026", "1 km", "1 km"},
  };
  for (const auto& c : cases) {
    const LogbookStatistics figures = logbookDetailStatistics(c.entries);
    EXPECT_FALSE(figures.empty) << c.name;
    EXPECT_EQ(figures.firstDrive, QString::fromLatin1(c.first)) << c.name;
    EXPECT_EQ(figures.totalDistance, QString::fromLatin1(c.total)) << c.name;
    EXPECT_EQ(figures.averageDistance, QString::fromLatin1(c.average)) << c.name;
  }
  // Without drives there is no average to form, so the result is only marked as empty.
  EXPECT_TRUE(logbookDetailStatistics({}).empty);
  EXPECT_EQ(wholeKilometres(12.5), u"13 km"_qs);
  // Halves round away from zero on both sides: 12.5 becomes 13 and -2.5 becomes -3.
  EXPECT_EQ(wholeKilometres(-2.5), u"-3 km"_qs);
}

TEST_F(L17SettingsTest, TheOverviewFindsItsRecordAgainAndKnowsWhetherItMayBeDeleted) {
  CarCompanionOverviewController overview(*store);
  // The id is set while the store has no logbook yet. The controller reports that as an error,
  // then finds the car once the logbook is loaded, without the id being set again.
  overview.setCarId(u"c1"_qs);
  EXPECT_EQ(overview.error(), u"logbook is null"_qs);
  loadLogbook(kSettingsLogbook);
  EXPECT_TRUE(overview.found());
  EXPECT_EQ(overview.title(), u"Golf"_qs);
  EXPECT_TRUE(overview.hasEntries());
  // c1 owns e1 with 10 km and e2 with 15 km.
  EXPECT_EQ(overview.totalDistance(), u"25 km"_qs);
  EXPECT_EQ(overview.firstDrive(), u"02.03.2026"_qs);

  CarCompanionOverviewController invalidOnly(*store);
  invalidOnly.setCarId(u"c2"_qs);
  EXPECT_TRUE(invalidOnly.hasEntries());  // an invalid drive still keeps it

  CarCompanionOverviewController companion(*store);
  companion.setCompanionId(u"p1"_qs);
  EXPECT_EQ(companion.title(), u"Eva Lind"_qs);
  EXPECT_FALSE(companion.isCar());
  // Only e2 names p1, so the companion's total is 25 - 10 = 15 km although the car's is 25.
  EXPECT_EQ(companion.totalDistance(), u"15 km"_qs);

  // Deleting: refused while a drive names it, else asked first.
  QSignalSpy refused(&overview, &CarCompanionOverviewController::deleteRefused);
  // Both spies are connected before the request, so that the test sees one signal sent and the
  // other one withheld.
  QSignalSpy asked(&overview, &CarCompanionOverviewController::deleteConfirmationRequested);
  overview.requestDelete();
  // An ASSERT, because the next line reads the first recorded signal.
  ASSERT_EQ(refused.size(), 1);
  EXPECT_TRUE(refused[0][0].toString().startsWith(u"Du kannst nicht mehr löschen"_qs));
  EXPECT_EQ(asked.size(), 0);

  CarCompanionOverviewController unused(*store);
  unused.setCarId(u"c4"_qs);
  EXPECT_FALSE(unused.hasEntries());
  QSignalSpy unusedAsked(&unused, &CarCompanionOverviewController::deleteConfirmationRequested);
  // requestDelete only asks for confirmation here. The deletion itself is run through the store
  // below, as the controller's record disappears beneath it.
  unused.requestDelete();
  EXPECT_EQ(unusedAsked.size(), 1);
  backend.addJsonRoute("DELETE", "/v2/student/logbook/car/c4", 200, "{}");
  runTask(store->deleteV2StudentLogbookCar(u"c4"_qs));
  // The controller outlives its record: it then reports not found and an empty title instead of
  // keeping the old one.
  EXPECT_FALSE(unused.found());
  EXPECT_EQ(unused.title(), QString());
}

// Texts are judged untrimmed. A plate needs four characters, so W-1 is too short while four blanks
// pass, and a single blank is enough for a first name. A car's second field, its name, may stay
// empty, whereas a companion needs both.
TEST_F(L17SettingsTest, TheDialogsValidateTheTextsAsTheyStand) {
  loadLogbook(kSettingsLogbook);
  PersistDialogController dialog(*store);
  const struct {
    bool car;
    const char *first, *second;
    const char *firstError, *secondError;
  } cases[] = {
      {true, "", "", "Gib ein Kennzeichen ein", ""},
      {true, "W-1", "", "Das Kennzeichen ist zu kurz", ""},
      {true, "    ", "", "", ""},
      {true, "W-12", "", "", ""},
      {false, "", "", "Gib einen Vornamen ein", "Gib einen Nachnamen ein"},
      {false, " ", "Berg", "", ""},
  };
  // The same dialog serves every case, so opening it again must clear the errors and texts of the
  // case before.
  for (const auto& c : cases) {
    if (c.car)
      dialog.openCar({});
    else
      dialog.openCompanion({});
    dialog.setFirst(QString::fromUtf8(c.first));
    dialog.setSecond(QString::fromUtf8(c.second));
    backend.addJsonRoute("POST", c.car ? "/v2/student/logbook/car" : "/v2/student/logbook/companion", 200,
                         R"({"id": "new"})");
    dialog.save();
    EXPECT_EQ(dialog.firstError(), QString::fromUtf8(c.firstError)) << c.first;
    EXPECT_EQ(dialog.secondError(), QString::fromUtf8(c.secondError)) << c.first;
    // Input that was refused starts no save, and waiting for a close would then just run out the
    // five seconds. An accepted save is waited for so that it does not reach into the next case.
    if (dialog.saving()) QSignalSpy(&dialog, &PersistDialogController::closeRequested).wait(5000);
  }
}

TEST_F(L17SettingsTest, ADoubleEnterSendsOnceAndTheOpenerHearsBeforeTheClose) {
  loadLogbook(kSettingsLogbook);
  PersistDialogController dialog(*store);
  // For a car the first field is the plate and the second the name, the reverse of the order in
  // the cards.
  dialog.openCar(u"c1"_qs);
  EXPECT_TRUE(dialog.editing());
  EXPECT_EQ(dialog.first(), u"G-1AB"_qs);
  EXPECT_EQ(dialog.second(), u"Golf"_qs);
  dialog.setSecond(u"Golf GTI"_qs);
  ScriptedResponse answer;
  answer.status = 200;
  answer.body = R"({"id": "c1", "name": "Golf GTI", "license_plate": "G-1AB"})";
  // Holds the answer back so that the first save is still under way when the second one is called.
  answer.delay = std::chrono::milliseconds(50);
  backend.addRoute("PATCH", u"/v2/student/logbook/car/c1"_qs, answer);
  QStringList heard;
  QObject::connect(&dialog, &PersistDialogController::persisted, [&](const QString& id) { heard << u"persisted "_qs + id; });
  QObject::connect(&dialog, &PersistDialogController::closeRequested, [&] { heard << u"close"_qs; });
  dialog.save();
  dialog.save();
  // The spy may be created after the saves, since the delayed answer can arrive only once this
  // wait runs the event loop.
  QSignalSpy(&dialog, &PersistDialogController::closeRequested).wait(5000);
  // The opener must learn the id before the dialog closes, so the order of the two signals matters
  // as well as their number.
  EXPECT_EQ(heard, (QStringList{u"persisted c1"_qs, u"close"_qs}));
  EXPECT_EQ(backend.requests().size(), 1);
  EXPECT_FALSE(dialog.saving());

  // A failure keeps the dialog open with its input.
  backend.addJsonRoute("PATCH", "/v2/student/logbook/car/c1", 500, "{}");
  // The new 500 route has the same method and path as the earlier one and has to take its place
  // for this save.
  QSignalSpy failed(&dialog, &PersistDialogController::failed);
  dialog.save();
  ASSERT_TRUE(failed.wait(5000));
  EXPECT_FALSE(dialog.saving());
  EXPECT_EQ(dialog.second(), u"Golf GTI"_qs);
  // Still the two signals of the first save: a failed one sends neither persisted nor close.
  EXPECT_EQ(heard.size(), 2);
}

// A new record is posted, a known one patched at its id; each save sends one request, and the
// opener hears the id the back-end answered.
TEST_F(L17SettingsTest, ASaveCreatesOrChangesItsRecordWithOneRequest) {
  struct Case {
    bool car;
    // Empty opens the dialog for a new record, which leads to a POST on the collection path.
    const char* recordId;
    const char* method;
    const char* path;
    const char* answeredId;
  };
  const Case cases[] = {
      {true, "", "POST", "/v2/student/logbook/car", "c9"},
      {true, "c1", "PATCH", "/v2/student/logbook/car/c1", "c1"},
      {false, "", "POST", "/v2/student/logbook/companion", "p9"},
      {false, "p1", "PATCH", "/v2/student/logbook/companion/p1", "p1"},
  };
  for (const Case& c : cases) {
    // Loading again in each pass undoes the change of the pass before. The check for exactly one
    // request further down also relies on the recorded requests starting afresh.
    loadLogbook(kSettingsLogbook);
    // The answered id is spliced between two raw strings, giving for instance {"id": "c9", "name":
    // "Polo", "license_plate": "G-12"}.
    const QByteArray answer = c.car ? QByteArray(R"({"id": ")") + c.answeredId + R"(", "name": "Polo", "license_plate": "G-12"})"
                                    : QByteArray(R"({"id": ")") + c.answeredId + R"(", "firstname": "Eva", "surname": "Polo"})";
    backend.addJsonRoute(c.method, QString::fromLatin1(c.path), 200, answer);
    PersistDialogController dialog(*store);
    if (c.car)
      dialog.openCar(QString::fromLatin1(c.recordId));
    else
      dialog.openCompanion(QString::fromLatin1(c.recordId));
    dialog.setFirst(c.car ? u"G-12"_qs : u"Eva"_qs);
    dialog.setSecond(u"Polo"_qs);
    QSignalSpy persisted(&dialog, &PersistDialogController::persisted);
    dialog.save();
    ASSERT_TRUE(persisted.wait(5000)) << c.path;
    // Checked before the request is read by index.
    ASSERT_EQ(backend.requests().size(), 1) << c.path;
    EXPECT_EQ(backend.requests()[0].method, QByteArray(c.method));
    EXPECT_EQ(backend.requests()[0].path, QString::fromLatin1(c.path));
    // For a new record the dialog had no id to begin with, so c9 and p9 can only come from the
    // answer.
    EXPECT_EQ(persisted[0][0].toString(), QString::fromLatin1(c.answeredId)) << c.path;
  }
}

TEST(UpperCaseTextFormatter, UpperCasesEachCharacterAndKeepsTheSelection) {
  // The cursor stands at 3 with nothing selected, and a composing range begins at 2. Formatting
  // keeps the cursor but drops the composing range, which -1 stands for.
  const TextEditingValue typed{u"g 123 ab"_qs, 3, 3, 2, 4};
  const TextEditingValue formatted = UpperCaseTextFormatter::formatEditUpdate({}, typed);
  EXPECT_EQ(formatted.text, u"G 123 AB"_qs);
  EXPECT_EQ(formatted.selectionBase, 3);
  EXPECT_EQ(formatted.selectionExtent, 3);
  EXPECT_EQ(formatted.composingBase, -1);
  // ß stays one character: the length and the cursor hold.
  EXPECT_EQ(UpperCaseTextFormatter::formatEditUpdate({}, {u"straße"_qs}).text, u"STRAßE"_qs);
}

}  // namespace
}  // namespace morvik::test
