// The logbook records as the request layer reads them: each case reads its input by the
// registered type and compares the whole written document, or the JSON path at which the read
// must fail.

#include "models/runtime/date_time.h"
#include "models/runtime/model_read_error.h"
#include "models/runtime/model_registry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::ordered_json;

// The reading time of every case; "@now" in an expected output stands for it.
constexpr qint64 kNow = 1797327000250000;
// The text of kNow in the written form: UTC with milliseconds. Both constants must change
// together, or the cases with "@now" fail.
constexpr const char* kNowText = "2026-12-15T09:30:00.250Z";

// Each case fills one of output and error. The test looks at error first, so a case with both
// would have its output ignored, and one with neither would hand a null text to the parser.
// Failing cases therefore give nullptr for output and then the path.
struct RecordCase {
  const char* name;
  const char* type;
  const char* input;
  const char* output = nullptr;  // the written document
  const char* error = nullptr;   // or the path of the failure
};

// Prints a failing case by its name; without this, GoogleTest would show the raw bytes of the
// struct.
void PrintTo(const RecordCase& recordCase, std::ostream* out) { *out << recordCase.name; }

// Walks arrays and objects to any depth and changes values in place, never keys. A text is
// replaced when it equals "@now" as a whole, so a longer text that contains it stays.
void replaceNow(ordered_json& value) {
  if (value.is_string() && value.get<std::string>() == "@now") value = kNowText;
  if (value.is_structured()) {
    // The reference is needed: without it a copy would be changed and then dropped.
    for (auto& item : value) replaceNow(item);
  }
}

// What a gap becomes depends on the field: a missing entry date is the reading time, a missing
// trip date stays null, missing kilometres stay null, but a missing latitude is 0.0. A missing car
// name is null in V2LogbookCar and empty in V2LogbookCarPut. Dates are written in UTC with
// milliseconds, so 10:00:00+01:00 becomes 09:00:00.000Z, and a satellite_number of 7.9 is cut to
// 7, not rounded to 8. A logbook may lack its lists, but without edit_locked_entries the read
// fails.
const RecordCase kRecordCases[] = {
    {"logbook_without_unlock", "V2Logbook", R"({"needs_logbook": true, "entries": []})", nullptr,
     "$.edit_locked_entries"},
    {"logbook_with_null_unlock", "V2Logbook", R"({"edit_locked_entries": null})", nullptr, "$.edit_locked_entries"},
    {"logbook_without_lists", "V2Logbook", R"({"edit_locked_entries": {}})",
     R"({"needs_logbook": false, "entry_weather_conditions": [], "entry_road_conditions": [], "companions": [],
         "cars": [], "inspection_trips": [], "entries": [],
         "edit_locked_entries": {"allowed": false, "until": null}})"},
    {"logbook_whole", "V2Logbook",
     R"({"needs_logbook": true,
         "entry_weather_conditions": [{"type": "sun", "designation": "Sonnig"}],
         "entry_road_conditions": [{"type": "wet", "designation": "Nass"}],
         "companions": [{"id": "p1", "firstname": "Eva", "surname": "Lind"}],
         "cars": [{"id": "c1", "name": "Golf", "license_plate": "W-123AB"}],
         "inspection_trips": [{"type": "first", "designation": "Erste Perfektionsfahrt",
                               "date": "2026-03-15T10:00:00+01:00", "total_kilometers": 512.5}],
         "entries": [{"id": "e1", "start_kilometers": 1000.5, "end_kilometers": 1042.25,
                      "waypoints": ["Wien", "Baden"], "date": "2026-03-01T08:30:00.000Z", "car_id": "c1",
                      "companion_id": "p1", "has_data_points": true, "invalid": true,
                      "invalid_reason": "Außerhalb Österreichs", "weather_conditions": ["sun"],
                      "road_conditions": ["wet"],
                      "signature_student": {"id": "i1", "url": "https://cdn/i1.png", "width": 300, "height": 100,
                                            "blur_hash": null, "size": 2048},
                      "signature_companion": null}],
         "edit_locked_entries": {"allowed": true, "until": "2026-04-01T00:00:00Z"}})",
     R"({"needs_logbook": true,
         "entry_weather_conditions": [{"type": "sun", "designation": "Sonnig"}],
         "entry_road_conditions": [{"type": "wet", "designation": "Nass"}],
         "companions": [{"id": "p1", "firstname": "Eva", "surname": "Lind"}],
         "cars": [{"id": "c1", "name": "Golf", "license_plate": "W-123AB"}],
         "inspection_trips": [{"type": "first", "designation": "Erste Perfektionsfahrt",
                               "date": "2026-03-15T09:00:00.000Z", "total_kilometers": 512.5}],
         "entries": [{"id": "e1", "start_kilometers": 1000.5, "end_kilometers": 1042.25,
                      "waypoints": ["Wien", "Baden"], "date": "2026-03-01T08:30:00.000Z", "car_id": "c1",
                      "companion_id": "p1", "has_data_points": true, "invalid": true,
                      "invalid_reason": "Außerhalb Österreichs", "weather_conditions": ["sun"],
                      "road_conditions": ["wet"],
                      "signature_student": {"id": "i1", "url": "https://cdn/i1.png", "width": 300, "height": 100,
                                            "blur_hash": null, "size": 2048},
                      "signature_companion": null}],
         "edit_locked_entries": {"allowed": true, "until": "2026-04-01T00:00:00.000Z"}})"},
    {"logbook_entry_not_an_object", "V2Logbook", R"({"entries": [{"id": "e1"}, "e2"], "edit_locked_entries": {}})",
     nullptr, "$.entries[1]"},
    {"entry_empty", "V2LogbookEntry", "{}",
     R"({"id": "", "start_kilometers": null, "end_kilometers": null, "waypoints": [], "date": "@now",
         "car_id": null, "companion_id": null, "has_data_points": false, "invalid": false, "invalid_reason": null,
         "weather_conditions": [], "road_conditions": [], "signature_student": null,
         "signature_companion": null})"},
    {"entry_waypoint_not_text", "V2LogbookEntry", R"({"waypoints": ["Wien", 3]})", nullptr, "$.waypoints[1]"},
    {"entry_kilometers_as_text", "V2LogbookEntry", R"({"start_kilometers": "100"})", nullptr, "$.start_kilometers"},
    {"entry_body_empty", "V2LogbookEntryPut", "{}",
     R"({"start_kilometers": null, "end_kilometers": null, "waypoints": [], "date": "@now", "car_id": null,
         "companion_id": null, "data_points": [], "weather_conditions": [], "road_conditions": [],
         "invalid": false, "invalid_reason": null})"},
    {"data_point_defaults_and_whole_satellites", "V2LogbookEntryDataPoint", R"({"satellite_number": 7.9})",
     R"({"start": false, "latitude": 0.0, "longitude": 0.0, "accuracy": null, "vertical_accuracy": null,
         "altitude": null, "speed": null, "speed_accuracy": null, "heading": null, "heading_accuracy": null,
         "satellite_number": 7, "timestamp": "@now"})"},
    {"car_without_name", "V2LogbookCar", R"({"id": "c1"})", R"({"id": "c1", "name": null, "license_plate": ""})"},
    {"car_list", "List<V2LogbookCar>", R"([{"id": "c1", "name": " "}, {"license_plate": "G-1"}])",
     R"([{"id": "c1", "name": " ", "license_plate": ""}, {"id": "", "name": null, "license_plate": "G-1"}])"},
    {"car_body_empty", "V2LogbookCarPut", "{}", R"({"name": "", "license_plate": ""})"},
    {"companion_empty", "V2LogbookCompanion", R"({"firstname": null})",
     R"({"id": "", "firstname": "", "surname": ""})"},
    {"companion_body_empty", "V2LogbookCompanionPut", "{}", R"({"firstname": "", "surname": ""})"},
    {"trip_not_taken_yet", "V2LogbookInspectionTrip", R"({"type": "second"})",
     R"({"type": "second", "designation": "", "date": null, "total_kilometers": null})"},
    {"unlock_without_end", "V2LogbookEditLockedEntries", R"({"allowed": true, "until": null})",
     R"({"allowed": true, "until": null})"},
    {"weather_condition_list", "List<V2LogbookEntryWeatherCondition>", R"([{"type": "fog"}, {}])",
     R"([{"type": "fog", "designation": ""}, {"type": "", "designation": ""}])"},
    {"road_condition_designation_not_text", "V2LogbookEntryRoadCondition", R"({"designation": 1})", nullptr,
     "$.designation"},
};

// Empty, as the cases need no shared set-up; it ties TEST_P to the table.
class LogbookRecords : public ::testing::TestWithParam<RecordCase> {};

// Looks the type up by its name, then takes one of two paths: a failing case must throw
// ModelReadError with the expected path, any other must write the expected document.
TEST_P(LogbookRecords, ReadAndWrite) {
  const RecordCase& recordCase = GetParam();
  // Set before the read, because missing dates are filled with the clock's time while reading.
  const ScopedDateTimeClock clock(kNow);
  const auto* entry = modelTypes().find(recordCase.type);
  // Ends the test at an unknown type name, since the entry is dereferenced below.
  ASSERT_NE(entry, nullptr) << recordCase.type;
  const QByteArrayView input(recordCase.input);

  if (recordCase.error) {
    try {
      models::readDocumentAs(*entry, input);
      // Without this, a read that wrongly succeeds would pass unnoticed. ADD_FAILURE does not
      // leave the function, so the return below ends the case.
      ADD_FAILURE() << "the read did not fail";
    } catch (const ModelReadError& error) {
      EXPECT_EQ(error.path(), recordCase.error) << error.what();
    }
    return;
  }
  // Parsing and dumping the expected text removes its line breaks and spaces, so the table can lay
  // it out freely. ordered_json keeps the keys as written, so the comparison of the two texts also
  // covers key order, and 0.0 differs from 0.
  ordered_json expected = ordered_json::parse(recordCase.output);
  replaceNow(expected);
  EXPECT_EQ(models::readDocumentAs(*entry, input).toJson().dump(), expected.dump());
}

INSTANTIATE_TEST_SUITE_P(Cases, LogbookRecords, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
