// The logbook tab over a store on the fake back-end: the filters against the incomplete count,
// the sections (drives in no segment first), the cards' corners and figures.

#include "logbook_store_fixture.h"
#include "logbook_tab_controller.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace morvik::test {
namespace {

// Two closed trips; the two May drives come after the last one and so lie in no segment.
constexpr const char* kTabLogbook = R"({
  "cars": [{"id": "c1", "name": "Golf", "license_plate": "W-1"}, {"id": "c2", "name": " ", "license_plate": "W-2"}],
  "companions": [{"id": "p1", "firstname": "Eva", "surname": "Lind"}],
  "inspection_trips": [{"type": "first", "designation": "1. Ausbildungsfahrt", "date": "2026-03-10T10:00:00Z",
                        "total_kilometers": 70.4},
                       {"type": "second", "designation": "2. Ausbildungsfahrt", "date": "2026-04-10T10:00:00Z",
                        "total_kilometers": 12.5}],
  "entries": [
    {"id": "e1", "start_kilometers": 0, "end_kilometers": 40, "date": "2026-03-01T10:00:00Z", "car_id": "c1",
     "companion_id": "p1", "road_conditions": ["wet", "dry"],
     "signature_student": {"id": "s", "url": "/s.png"}, "signature_companion": {"id": "s", "url": "/s.png"}},
    {"id": "e2", "start_kilometers": 40, "end_kilometers": 70.4, "date": "2026-03-02T10:00:00Z", "car_id": "c2",
     "companion_id": "p1", "signature_student": {"id": "s", "url": "/s.png"}},
    {"id": "e3", "start_kilometers": 100, "end_kilometers": 112.5, "date": "2026-03-20T10:00:00Z", "car_id": "c1",
     "companion_id": "gone", "signature_companion": {"id": "s", "url": "/s.png"}},
    {"id": "e4", "start_kilometers": 200, "date": "2026-05-01T10:00:00Z", "invalid": true, "invalid_reason": "Doppelt"},
    {"id": "e5", "start_kilometers": 300, "end_kilometers": 325, "date": "2026-05-02T10:00:00Z", "car_id": "c1",
     "signature_student": {"id": "s", "url": "/s.png"}, "signature_companion": {"id": "s", "url": "/s.png"}}
  ],
  "edit_locked_entries": {}
})";

// The store and the fake back-end come from LogbookStoreTest; the helpers fill the store and read
// the cards through data() and roles, as a view would. A controller may be made before or after
// the loading, since it follows the store.
class LogbookTabTest : public LogbookStoreTest {
 protected:
  // Returns void because ASSERT_TRUE leaves the function with a plain return. The route has to be
  // registered before the task runs, as the fake back-end answers the request from it.
  void loadLearner() {
    QFile student(QDir(QStringLiteral(SAMPLE_FIXTURES_DIR)).filePath(u"student.json"_qs));
    ASSERT_TRUE(student.open(QIODevice::ReadOnly));
    backend.addJsonRoute("GET", "/v2/student", 200, student.readAll());
    runTask(store->getV2Student());
  }

  static QVariant card(const LogbookTabModel& cards, int row, LogbookTabModel::Role role) {
    return cards.data(cards.index(row), role);
  }

  // Joins section and entry id in row order, so that one string checks filter, order and grouping
  // together. The unfiltered logbook gives "s0:e5 s0:e4 s1:e3 s2:e2 s2:e1", and a list without
  // rows gives an empty string.
  static QString ids(const LogbookTabModel& cards) {
    QStringList shown;
    for (int row = 0; row < cards.rowCount(); ++row)
      shown << card(cards, row, LogbookTabModel::SectionRole).toString() + u':' +
                   card(cards, row, LogbookTabModel::EntryIdRole).toString();
    return shown.join(u' ');
  }
};

// One controller lives through all three states, so its error has to follow the store. The learner
// is checked before the logbook: with both missing the text names the student, and the logbook is
// named once the student is loaded.
TEST_F(LogbookTabTest, ShowsWhatIsMissing) {
  LogbookTabController missingBoth(*store);
  EXPECT_EQ(missingBoth.error(), u"student is null"_qs);
  loadLearner();
  EXPECT_EQ(missingBoth.error(), u"logbook is null"_qs);
  loadLogbook(kTabLogbook);
  EXPECT_EQ(missingBoth.error(), QString());
  EXPECT_TRUE(missingBoth.hasEntries());
}

// Section keys number the sections that are shown, not the trips: e1 is in s2 without filters, but
// in s0 when car c1 and companion p1 leave it as the one card.
TEST_F(LogbookTabTest, FiltersAllHoldAndTheCountIsOverAllDrives) {
  loadLearner();
  loadLogbook(kTabLogbook);
  LogbookTabController tab(*store);
  // Checks the model's indexes and signals at each change and aborts on a breach, so it has to be
  // attached before the filters are set.
  QAbstractItemModelTester tester(tab.cards(), QAbstractItemModelTester::FailureReportingMode::Fatal);

  // An empty id means no filter on that field. e2 and e3 lack one signature each and e4 lacks
  // both, which makes three incomplete drives. The last row is empty because e2 has car c2 but
  // companion p1, while e3 has companion "gone" but car c1.
  const struct {
    bool incomplete;
    const char* car;
    const char* companion;
    const char* shown;
  } cases[] = {
      {false, "", "", "s0:e5 s0:e4 s1:e3 s2:e2 s2:e1"},
      {true, "", "", "s0:e4 s1:e3 s2:e2"},
      {false, "c1", "", "s0:e5 s1:e3 s2:e1"},
      {true, "c1", "", "s0:e3"},
      {false, "c1", "p1", "s0:e1"},
      {false, "", "p1", "s0:e2 s0:e1"},
      {true, "c2", "gone", ""},
  };
  // Read before the first case, whose filters show all five drives just as a fresh controller
  // does; the counter has to rise in that round too.
  int counter = tab.changeCounter();
  for (const auto& filter : cases) {
    tab.setIncompleteOnly(filter.incomplete);
    tab.chooseCar(QString::fromLatin1(filter.car));
    tab.chooseCompanion(QString::fromLatin1(filter.companion));
    EXPECT_EQ(ids(*tab.cards()), QString::fromLatin1(filter.shown)) << filter.car << filter.companion;
    // The count ignores the filters: it stays 3 where one incomplete drive is shown and where none
    // is.
    EXPECT_EQ(tab.incompleteCount(), 3);
    EXPECT_GT(tab.changeCounter(), counter);
    counter = tab.changeCounter();
  }
}

// The rows run from the newest drive to the oldest: e5, e4, e3, e2, e1. The row numbers used below
// rest on this order.
TEST_F(LogbookTabTest, SectionsCornersAndCardFigures) {
  loadLearner();
  loadLogbook(kTabLogbook);
  LogbookTabController tab(*store);
  const LogbookTabModel& cards = *tab.cards();
  ASSERT_EQ(cards.rowCount(), 5);
  const auto text = [&](int row, LogbookTabModel::Role role) { return card(cards, row, role).toString(); };

  // The drives after the last trip lead, with their own valid kilometres.
  const QVariantMap headers = cards.headers();
  EXPECT_EQ(headers.keys(), (QStringList{u"s0"_qs, u"s1"_qs, u"s2"_qs}));
  // e5 gives 325 - 300 = 25 km, and the invalid e4 adds nothing. The title is empty because no
  // trip closes this section.
  EXPECT_EQ(headers[u"s0"_qs],
            (QVariantMap{{u"kind"_qs, u"others"_qs}, {u"title"_qs, QString()}, {u"kilometers"_qs, u"25"_qs}}));
  EXPECT_EQ(headers[u"s1"_qs], (QVariantMap{{u"kind"_qs, u"closed"_qs},
                                             {u"title"_qs, u"2. Ausbildungsfahrt"_qs},
                                             {u"kilometers"_qs, u"13"_qs}}));
  // e1 and e2 cover 40 + 30.4 = 70.4 km, equal to the trip's total, and this is shown as 70.
  EXPECT_EQ(headers[u"s2"_qs].toMap()[u"kilometers"_qs], u"70"_qs);
  EXPECT_EQ(text(2, LogbookTabModel::SectionTitleRole), u"2. Ausbildungsfahrt"_qs);
  EXPECT_EQ(text(2, LogbookTabModel::SectionKilometersRole), u"13"_qs);
  EXPECT_EQ(text(0, LogbookTabModel::SectionKindRole), u"others"_qs);

  // Top and bottom radius per row: 12 at the outer edge of a section, 4 where two cards of the
  // section meet. e5 and e4 share a section, e3 stands alone and so gets 12 twice, and e2 and e1
  // share the last one.
  const std::vector<std::pair<int, int>> corners = {{12, 4}, {4, 12}, {12, 12}, {12, 4}, {4, 12}};
  for (int i = 0; i < cards.rowCount(); ++i) {
    EXPECT_EQ(std::make_pair(card(cards, i, LogbookTabModel::TopRadiusRole).toInt(),
                             card(cards, i, LogbookTabModel::BottomRadiusRole).toInt()),
              corners[std::size_t(i)])
        << i;
  }
  // Completed goes with the closed trip, not with the signatures: e5 has both signatures but no
  // trip after it, while e3 lacks one and belongs to the second trip.
  EXPECT_FALSE(card(cards, 0, LogbookTabModel::CompletedRole).toBool());
  EXPECT_TRUE(card(cards, 2, LogbookTabModel::CompletedRole).toBool());

  // e4 has neither an end reading nor a car, so the card has to fall back to 0 km and an empty car
  // name.
  const int invalid = 1;
  EXPECT_EQ(text(invalid, LogbookTabModel::EntryIdRole), u"e4"_qs);
  EXPECT_TRUE(card(cards, invalid, LogbookTabModel::InvalidRole).toBool());
  EXPECT_EQ(text(invalid, LogbookTabModel::KilometersRole), u"0"_qs);
  EXPECT_TRUE(card(cards, invalid, LogbookTabModel::ZeroKilometersRole).toBool());
  EXPECT_EQ(text(invalid, LogbookTabModel::InvalidReasonRole), u"Doppelt"_qs);
  EXPECT_EQ(text(invalid, LogbookTabModel::MissingSignaturesRole), u"Unterschriften fehlen"_qs);
  EXPECT_EQ(text(invalid, LogbookTabModel::CarNameRole), QString());

  // The companion id "gone" matches nobody in the list, which leaves the name empty. The signature
  // missing here is the learner's, so its text needs no companion.
  const int unknownCompanion = 2;
  EXPECT_EQ(text(unknownCompanion, LogbookTabModel::KilometersRole), u"13"_qs);  // 12.5, half away from zero
  EXPECT_EQ(text(unknownCompanion, LogbookTabModel::CompanionNameRole), QString());
  EXPECT_EQ(text(unknownCompanion, LogbookTabModel::MissingSignaturesRole), u"Deine Unterschrift fehlt"_qs);

  // The name of car c2 is a single blank, so the licence plate is shown instead. The companion's
  // signature is missing and the text uses the first name. 10:00 UTC appears as 11:00, an hour
  // ahead as in Central European winter time.
  const int blankName = 3;
  EXPECT_EQ(text(blankName, LogbookTabModel::CarNameRole), u"W-2"_qs);
  EXPECT_EQ(text(blankName, LogbookTabModel::CompanionNameRole), u"Eva Lind"_qs);
  EXPECT_EQ(text(blankName, LogbookTabModel::MissingSignaturesRole), u"Unterschrift von Eva fehlt"_qs);
  EXPECT_EQ(text(blankName, LogbookTabModel::DateTextRole), u"02.03.2026 11:00"_qs);
  // e1 lists "wet" before "dry", and the card shows the first of them.
  EXPECT_EQ(text(4, LogbookTabModel::RoadConditionRole), u"wet"_qs);
}

TEST_F(LogbookTabTest, RebuildsWhenTheStoreChanges) {
  loadLearner();
  loadLogbook(kTabLogbook);
  LogbookTabController tab(*store);
  QAbstractItemModelTester tester(tab.cards(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  // The spies are made after the loading and the controller, so they count only what the steps
  // below cause.
  QSignalSpy reset(tab.cards(), &QAbstractItemModel::modelReset);
  QSignalSpy changed(tab.cards(), &QAbstractItemModel::dataChanged);
  QSignalSpy headers(tab.cards(), &LogbookTabModel::headersChanged);

  loadLearner();  // a notice that leaves the logbook as it was
  EXPECT_EQ(reset.count() + changed.count() + headers.count(), 0);

  backend.addJsonRoute("DELETE", "/v2/student/logbook/entry/e5", 200, R"({"id": "e5"})");
  runTask(store->deleteV2StudentLogbookEntry(u"e5"_qs));
  // The invalid e4 keeps section s0 alive after e5 is gone, but brings no kilometres, so the
  // header falls from 25 to 0.
  EXPECT_EQ(ids(*tab.cards()), u"s0:e4 s1:e3 s2:e2 s2:e1"_qs);
  EXPECT_GT(reset.count(), 0);
  EXPECT_GE(headers.count(), 1);
  EXPECT_EQ(tab.cards()->headers()[u"s0"_qs].toMap()[u"kilometers"_qs], u"0"_qs);
}

// A drive changed in place (as many rows as before) changes its section's kilometres: the
// headers are told, though no row came or went.
TEST_F(LogbookTabTest, HeadersFollowAChangedDriveOfTheSameCount) {
  loadLearner();
  loadLogbook(kTabLogbook);
  LogbookTabController tab(*store);
  QSignalSpy count(tab.cards(), &LogbookTabModel::countChanged);
  QSignalSpy headers(tab.cards(), &LogbookTabModel::headersChanged);
  backend.addJsonRoute("PATCH", "/v2/student/logbook/entry/e5", 200,
                       R"({"id": "e5", "start_kilometers": 300, "end_kilometers": 340, "date": "2026-05-02T10:00:00Z",
                           "car_id": "c1"})");
  V2LogbookEntryPut body;
  body.startKilometers = 300;
  body.endKilometers = 340;
  runTask(store->patchV2StudentLogbookEntryWithSignatures(u"e5"_qs, body, std::nullopt, std::nullopt));
  // Five rows before and after, so no count signal may come; the header still has to go from 25 to
  // 340 - 300 = 40 km.
  EXPECT_EQ(count.count(), 0);
  EXPECT_GE(headers.count(), 1);
  EXPECT_EQ(tab.cards()->headers()[u"s0"_qs].toMap()[u"kilometers"_qs], u"40"_qs);
}

}  // namespace
}  // namespace morvik::test
