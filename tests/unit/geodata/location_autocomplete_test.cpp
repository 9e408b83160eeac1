// The place search over a small list: start hits in list order up to the third, pieces of the
// query, duplicates, the similarity fill above 0.4; the list's reading, strict, and read again
// after a failure.

#include "austrian_location_autocomplete.h"
#include "gzip_bytes.h"
#include "run_task.h"

#include <gtest/gtest.h>


#include <stdexcept>

namespace morvik::geodata {
namespace {

using test::gzip;

const QStringList kPlaces = {u"Graz"_qs,       u"Grambach"_qs,     u"Grafenegg"_qs,    u"Gras"_qs,
                             u"Wels"_qs,       u"Wels"_qs,         u"Welsberg"_qs,     u"Hels"_qs,
                             u"Bad Aussee"_qs, u"Sankt Pölten"_qs, u"Wien"_qs,         u"Xbcy"_qs};

TEST(LocationSimilarity, DiceOverAdjacentPairs) {
  EXPECT_NEAR(locationSimilarity(u"graz"_qs, u"Graz"_qs), 2.0 / 3, 1e-9);
  EXPECT_DOUBLE_EQ(locationSimilarity(u"abc"_qs, u"Xbcy"_qs), 0.4);
  EXPECT_DOUBLE_EQ(locationSimilarity(u"aaaa"_qs, u"aa"_qs), 2.0 / 4);  // a pair counts as often as it occurs
  EXPECT_DOUBLE_EQ(locationSimilarity(u"st pölten"_qs, u"stpölten"_qs), 1.0);  // the blank after a word goes
  EXPECT_DOUBLE_EQ(locationSimilarity(QString(), QString()), 1.0);
  EXPECT_DOUBLE_EQ(locationSimilarity(u"a"_qs, QString()), 0.0);
  EXPECT_DOUBLE_EQ(locationSimilarity(u"a"_qs, u"ab"_qs), 0.0);
}

TEST(LocationSearch, SuggestsUpToThree) {
  const LocationList list(kPlaces);
  const struct {
    const char* query;
    QStringList suggested;
  } cases[] = {
      {"gra", {u"Graz"_qs, u"Grambach"_qs, u"Grafenegg"_qs}},   // the walk stops at the third start hit
      {"wels", {u"Wels"_qs, u"Welsberg"_qs, u"Hels"_qs}},        // the duplicate goes, the fill takes Hels at 0.667
      {"abc", {}},                                                // Xbcy at exactly 0.4 is not enough
      {"bad  au", {u"Bad Aussee"_qs}},                            // two blanks: an empty piece every name holds
      {"pölten sankt", {u"Sankt Pölten"_qs}},                     // pieces in any order
      {"SANKT P", {u"Sankt Pölten"_qs}},
      {"", {}},
      {"xyzq", {}},
  };
  for (const auto& searched : cases) {
    EXPECT_EQ(list.search(QString::fromUtf8(searched.query)), searched.suggested) << searched.query;
  }
}

TEST(LocationList, ReadsGzippedStrictUtf8Lines) {
  EXPECT_EQ(decodeLocationList(gzip("Graz\nSankt P\xC3\xB6lten\r\n")),
            (QStringList{u"Graz"_qs, u"Sankt Pölten\r"_qs, QString()}));
  EXPECT_THROW(decodeLocationList(gzip("Graz\n\xC3")), std::runtime_error);
  EXPECT_THROW(decodeLocationList(gzip("Graz").chopped(6)), std::runtime_error);
  EXPECT_THROW(decodeLocationList("Graz"), std::runtime_error);
}

TEST(LocationAutocomplete, LoadsOnceAndRetriesAFailedLoad) {
  int reads = 0;
  AustrianLocationAutocomplete::useSource([&reads] {
    if (++reads == 1) throw std::runtime_error("asset missing");
    return gzip(kPlaces.join(u'\n').toUtf8());
  });
  EXPECT_THROW(test::runTask(AustrianLocationAutocomplete::autocomplete(u"gra"_qs)), std::runtime_error);
  EXPECT_EQ(test::runTask(AustrianLocationAutocomplete::autocomplete(u"wie"_qs)), QStringList{u"Wien"_qs});
  EXPECT_EQ(test::runTask(AustrianLocationAutocomplete::autocomplete(u"gras"_qs)).value(0), u"Gras"_qs);
  EXPECT_EQ(reads, 2);
  AustrianLocationAutocomplete::useSource({});
}

}  // namespace
}  // namespace morvik::geodata
