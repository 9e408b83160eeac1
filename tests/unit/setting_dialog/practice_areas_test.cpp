/*
 * Checks how the text of a practice area's location is read as a position, turned into a link and
 * shown. The first tests call the free functions directly. The fixture test feeds the list
 * controller through the store, first without and then with an education, and goes on to a card
 * controller whose links end up in the recording launcher. Its steps build on each other: the card
 * keeps its text and the recorded links add up.
 */
#include "settings_fixture.h"

#include "practice_area_location.h"
#include "practice_areas_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace morvik::test {
namespace {

struct PositionCase {
  const char* name;
  const char* text;
  // Empty when the text must not be taken for a position.
  std::optional<std::pair<double, double>> position;
};

class PositionTest : public ::testing::TestWithParam<PositionCase> {};

class PracticeAreasTest : public SettingsTest {};

}  // namespace
}  // namespace morvik::test

TEST_P(PositionTest, OnlyTwoDecimalNumbersAreAPosition) {
  EXPECT_EQ(parseLatLng(QString::fromUtf8(GetParam().text)), GetParam().position);
}

// A comma separates the two numbers and a point marks decimals, so "47,0412, 15,4568" with its
// three commas is refused. Blanks and tabs are dropped even inside a number: " 47 .5 " reads as
// 47.5. The range is not checked, which is why a longitude of 200 passes.
INSTANTIATE_TEST_SUITE_P(
    Texts, PositionTest,
    ::testing::Values(PositionCase{"points", "47.0412, 15.4568", std::make_pair(47.0412, 15.4568)},
                      PositionCase{"blanksEverywhere", " 47 .5 ,\t-15.25 ", std::make_pair(47.5, -15.25)},
                      PositionCase{"noRangeCheck", "147,200", std::make_pair(147.0, 200.0)},
                      PositionCase{"decimalCommas", "47,0412, 15,4568", std::nullopt},
                      PositionCase{"threeParts", "47.1,15.4,3", std::nullopt},
                      PositionCase{"address", "Triester Straße 360, 8055 Graz", std::nullopt},
                      PositionCase{"webAddress", "https://maps.example/?q=47,15", std::nullopt}));

TEST(PracticeAreaLinks, AWebAddressOpensAsItIsAnythingElseOnTheMap) {
  EXPECT_TRUE(isWebUrl(u"https://platz.example"_qs));
  EXPECT_TRUE(isWebUrl(u"http://platz.example"_qs));
  EXPECT_FALSE(isWebUrl(u"platz.example"_qs));
  // The scheme is compared with its letter case, so capitals do not count as a web address.
  EXPECT_FALSE(isWebUrl(u"HTTPS://platz.example"_qs));
  EXPECT_EQ(practiceAreaLink(u"https://platz.example/anfahrt"_qs, u"maps.example"_qs), u"https://platz.example/anfahrt"_qs);
  EXPECT_EQ(practiceAreaLink(u"Triester Straße 360, 8055 Graz"_qs, u"maps.example"_qs),
            u"https://maps.example/maps/search/?api=1&query=Triester%20Stra%C3%9Fe%20360%2C%208055%20Graz"_qs);
}

TEST_F(PracticeAreasTest, TheListFollowsTheEducationAndTheCardItsText) {
  loadStudent(text(studentJson()));
  PracticeAreasController list(*store);
  // Attached while the list is still empty, so the change made by loading the education is checked
  // as well.
  QAbstractItemModelTester tester(list.areas(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_TRUE(list.empty());  // no education loaded
  // A row that does not exist gives an empty map.
  EXPECT_TRUE(list.area(0).isEmpty());

  answer("GET", u"/v2/student/education"_qs,
         R"({"practice_areas": [{"ID": 1, "name": "Nord", "addrOrGPS": "47.1,15.4", "has_barrier": true},
                                {"ID": 2, "name": "Süd", "addrOrGPS": "Hauptplatz 1, Graz"}]})");
  run(store->getV2StudentEducation());
  ASSERT_EQ(list.areas()->rowCount(), 2);
  EXPECT_EQ(list.areas()->index(1).data(PracticeAreasModel::NameRole).toString(), u"Süd"_qs);
  EXPECT_EQ(list.area(0).value(u"location"_qs).toString(), u"47.1,15.4"_qs);

  PracticeAreaLocationController card(u"maps.example"_qs);
  QSignalSpy changes(&card, &PracticeAreaLocationController::changed);
  card.setText(u"47.1,15.4"_qs);
  EXPECT_TRUE(card.hasPosition());
  EXPECT_DOUBLE_EQ(card.longitude(), 15.4);
  card.setText(u"47.1,15.4"_qs);
  EXPECT_EQ(changes.count(), 1);  // parsed again only for another text

  card.setText(u"Hauptplatz 1, Graz"_qs);
  EXPECT_FALSE(card.hasPosition());
  EXPECT_FALSE(card.isWebUrl());
  // Set up before both calls of open(), so the single snackbar at the end also shows that the
  // first, successful one raised none.
  QSignalSpy snackbars(&card, &PracticeAreaLocationController::snackbarRequested);
  card.open();
  ASSERT_EQ(record.opened.size(), 1);
  EXPECT_EQ(record.opened[0].host(), u"maps.example"_qs);
  // The launcher still records the link from here on but reports that it did not open, and that is
  // what makes the card ask for a snackbar.
  record.launcherTakes = false;
  card.setText(u"https://platz.example"_qs);
  EXPECT_TRUE(card.isWebUrl());
  card.open();
  EXPECT_EQ(record.opened.last(), QUrl(u"https://platz.example"_qs));
  ASSERT_EQ(snackbars.count(), 1);
  EXPECT_EQ(snackbars[0][0].toString(), u"Konnte https://platz.example nicht öffnen."_qs);
}
