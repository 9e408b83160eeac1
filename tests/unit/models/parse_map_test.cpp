// The map conversion (_parseMap) with every key and value rule.
#include "model_test_support.h"
#include "models/holder.h"
#include "models/runtime/json_value.h"
#include "models/runtime/model_read.h"
#include "models/runtime/model_write.h"
#include "models/stats.h"

#include <gtest/gtest.h>

namespace {

// The JSON root is handed to a callback that returns nothing, so the map leaves through `out`. A
// ModelReadError from the conversion passes through to the caller.
template <class Map>
Map mapOf(std::string_view json) {
  Map out;
  models::readDocument(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())),
                       [&](models::JsonValue& root) { out = models::parseMap<Map>(root); });
  return out;
}

// Writes the map back as compact JSON, so one comparison covers the order of the entries, their
// keys and the form of their values.
template <class Map>
std::string mapText(std::string_view json) {
  return models::toJsonValue(mapOf<Map>(json)).dump();
}

using TextsByText = ModelMap<QString, QString>;
using WholesByWhole = ModelMap<qint64, qint64>;
using WholesByText = ModelMap<QString, qint64>;
using RealsByText = ModelMap<QString, double>;
using DatesByText = ModelMap<QString, DateTime>;
using StatsByText = ModelMap<QString, Stats>;
using MapsByWhole = ModelMap<qint64, WholesByWhole>;

TEST(ParseMap, TextValuesTakeTheTextFormOfAnyScalar) {
  const TextsByText map = mapOf<TextsByText>(R"({"de": "Frage", "en": null, "n": 3})");
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.keyAt(0), "de");
  EXPECT_EQ(*map.find("de"), "Frage");
  EXPECT_EQ(*map.find("en"), "");
  EXPECT_EQ(*map.find("n"), "3");
  // Numbers are written anew, not copied: 1e21 becomes 1e+21, while 12.0 keeps its fraction and so
  // stays distinct from a whole 12.
  EXPECT_EQ(mapText<TextsByText>(R"({"a": true, "b": false, "c": 1.5, "d": 12.0, "e": -7, "f": 1e21, "g": 1.5e-7})"),
            R"({"a":"true","b":"false","c":"1.5","d":"12.0","e":"-7","f":"1e+21","g":"1.5e-7"})");
  // Objects and lists become text with the spacing of the input: [1, 2] keeps its space, [1,"a"]
  // gains none.
  EXPECT_EQ(mapText<TextsByText>(R"({"o": {"x": [1, 2]}, "l": [1,"a"]})"),
            R"({"o":"{\"x\": [1, 2]}","l":"[1,\"a\"]"})");
}

TEST(ParseMap, WholeNumberKeysAndValues) {
  // A key that is no whole number drops its entry without an error, while values are converted:
  // 2.7 is cut to 2 and null becomes 0.
  EXPECT_EQ(mapText<WholesByWhole>(R"({"1": 4, "x": 5, "2": 2.7, "3": null})"), R"({"1":4,"2":2,"3":0})");
  // A single sign is allowed, and "+5" is written back as "5". Hexadecimal, empty, fractional,
  // space-led and doubly signed keys are dropped.
  EXPECT_EQ(mapText<WholesByWhole>(R"({"-4": 1, "+5": 2, "0x1": 3, "": 4, "1.0": 5, " 6": 6, "--7": 7})"),
            R"({"-4":1,"5":2})");
  // Keys at both ends of the signed 64-bit range are kept; one past the upper end is dropped
  // rather than wrapped or clamped.
  EXPECT_EQ(
      mapText<WholesByWhole>(R"({"9223372036854775807": 1, "9223372036854775808": 2, "-9223372036854775808": 3})"),
      R"({"9223372036854775807":1,"-9223372036854775808":3})");
  // The value converts first: a wrong value fails even under a dropped key.
  EXPECT_THROW(mapOf<WholesByWhole>(R"({"x": "five"})"), ModelReadError);
  // A boolean does not count as 1, although text values accept it.
  EXPECT_THROW(mapOf<WholesByWhole>(R"({"1": true})"), ModelReadError);
  // Later keys that convert to the same key replace the earlier value, in its place.
  EXPECT_EQ(mapText<WholesByWhole>(R"({"1": 1, "2": 2, "+1": 3})"), R"({"1":3,"2":2})");
}

TEST(ParseMap, DuplicateKeysKeepTheirPlaceInLargeMaps) {
  // Past the few keys that are scanned, lookups go through the index: duplicates must still be
  // found wherever they stand.
  std::string json = "{";
  for (int i = 0; i < 3000; ++i) json += "\"k" + std::to_string(i) + "\": \"" + std::to_string(i) + "\",";
  // Repeats every seventh key, from k0 to k2996, after all 3000 have been seen once.
  for (int i = 0; i < 3000; i += 7) json += "\"k" + std::to_string(i) + "\": \"again" + std::to_string(i) + "\",";
  // Overwrites the comma left by the last loop.
  json.back() = '}';
  const TextsByText map = mapOf<TextsByText>(json);
  ASSERT_EQ(map.size(), 3000u);
  for (int i = 0; i < 3000; ++i) {
    const QString key = "k" + QString::number(i);
    ASSERT_EQ(map.keyAt(static_cast<size_t>(i)), key);
    // A repeated key has the later value in its first position: k7 stands at 7 with "again7", k8
    // at 8 with "8".
    const QString expected = (i % 7 == 0 ? "again" : "") + QString::number(i);
    ASSERT_EQ(map.valueAt(static_cast<size_t>(i)), expected);
    ASSERT_EQ(*map.find(key), expected);
  }
  EXPECT_EQ(map.find("k3000"), nullptr);

  // A copy keeps an index of its own that finds the same entries.
  TextsByText copy = map.copied([](const QString& value) { return value; });
  // k5 exists, so its value changes in place at position 5; "new" is appended as entry 3001.
  // Neither may show in `map`, which the checks below confirm.
  copy.insert("k5", "changed");
  copy.insert("new", "x");
  EXPECT_EQ(copy.size(), 3001u);
  EXPECT_EQ(copy.valueAt(5), "changed");
  EXPECT_EQ(*map.find("k5"), "5");
  EXPECT_EQ(map.find("new"), nullptr);

  // insert() follows the same rule as parsing. The keys are multiples of 1024, so their ten low
  // bits are all zero, and an index must still tell them apart. 999 is divisible by 3 and ends as
  // -999; 998 is not and stays 998.
  WholesByWhole numbers;
  for (qint64 i = 0; i < 1000; ++i) numbers.insert(i * 1024, i);
  for (qint64 i = 0; i < 1000; i += 3) numbers.insert(i * 1024, -i);
  ASSERT_EQ(numbers.size(), 1000u);
  EXPECT_EQ(numbers.keyAt(999), 999 * 1024);
  EXPECT_EQ(*numbers.find(999 * 1024), -999);
  EXPECT_EQ(*numbers.find(998 * 1024), 998);
  EXPECT_EQ(numbers.find(1), nullptr);
  // Clearing must empty the index along with the entries, or key 0 would still be found; the map
  // must also be usable again afterwards.
  numbers.clear();
  EXPECT_EQ(numbers.find(0), nullptr);
  numbers.insert(0, 1);
  EXPECT_EQ(*numbers.find(0), 1);
}

TEST(ParseMap, WholeNumbersByText) {
  EXPECT_TRUE(mapOf<WholesByText>("{}").isEmpty());
  EXPECT_EQ(mapText<WholesByText>(R"({"2024-05-01": 3})"), R"({"2024-05-01":3})");
}

TEST(ParseMap, OtherValueKinds) {
  // Whole numbers widen to reals and null becomes 0.0, but a number in quotes is not converted.
  EXPECT_EQ(mapText<RealsByText>(R"({"a": 1, "b": 2.5, "c": null})"), R"({"a":1.0,"b":2.5,"c":0.0})");
  EXPECT_THROW(mapOf<RealsByText>(R"({"a": "1"})"), ModelReadError);
  EXPECT_EQ(mapText<DatesByText>(R"({"a": "2024-05-01T10:00:00Z"})"), R"({"a":"2024-05-01T10:00:00.000Z"})");
  EXPECT_THROW(mapOf<DatesByText>(R"({"a": 5})"), ModelReadError);
  // A null record value gives a record with its defaults, not a missing entry: "y" is written with
  // an empty map and a null grade. A list in place of a record is an error.
  EXPECT_EQ(mapText<StatsByText>(R"({"x": {"grade": 1}, "y": null})"),
            R"({"x":{"question_count_per_grade":{},"grade":1.0},"y":{"question_count_per_grade":{},"grade":null}})");
  EXPECT_THROW(mapOf<StatsByText>(R"({"x": []})"), ModelReadError);
}

TEST(ParseMap, MapsNestToAnyDepth) {
  EXPECT_EQ(mapText<MapsByWhole>(R"({"7": {"1": 10, "2": 5}, "8": null})"), R"({"7":{"1":10,"2":5},"8":{}})");
  try {
    // The path names the outer key and then the inner one, so the failing "x" is found at $.7.2.
    mapOf<MapsByWhole>(R"({"7": {"1": 10, "2": "x"}})");
    FAIL();
  } catch (const ModelReadError& error) {
    EXPECT_EQ(error.path(), "$.7.2");
  }
  const ScopedDateTimeClock clock(0);
  // Covers maps as fields of a model: "by_grade" holds records that contain a map themselves, and
  // "deep" is three maps inside one another.
  const Holder holder =
      Holder::fromJsonText(R"({"info": {}, "by_grade": {"1": {"a": {"question_count_per_grade": {"3": 4}}}},)"
                           R"( "deep": {"1": {"2": {"z": 9}}}, "day_count": {"2024-05-01": 2}})");
  const Stats* stats = holder.byGrade.find(1)->find("a");
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(*stats->questionCountPerGrade.find(3), 4);
  EXPECT_EQ(*holder.deep.find(1)->find(2)->find("z"), 9);
  EXPECT_EQ(holder.toJson()["deep"].dump(), R"({"1":{"2":{"z":9}}})");
}

// Only "info" is given. Maps left out, in the holder and in the nested record, read as empty
// instead of failing.
TEST(ParseMap, AMissingMapIsEmpty) {
  const Holder holder = Holder::fromJsonText(R"({"info": {}})");
  EXPECT_TRUE(holder.dayCount.isEmpty());
  EXPECT_TRUE(holder.sunsets.isEmpty());
  EXPECT_TRUE(holder.info->questionCountPerGrade.isEmpty());
}

}  // namespace
