#include "appointments_fixture.h"

#include "fixture_random.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

std::string text(const QString& value) { return value.toStdString(); }

std::string id(FixtureRandom& random, const char* prefix) { return prefix + text(random.word(12, 12)); }

std::string date(FixtureRandom& random) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "2026-%02d-%02dT%02d:%02d:00.000Z", static_cast<int>(random.integer(1, 12)),
                static_cast<int>(random.integer(1, 28)), static_cast<int>(random.integer(6, 18)),
                static_cast<int>(random.integer(0, 1) * 30));
  return buffer;
}

Json step(FixtureRandom& random, int number) {
  const std::string designation = text(random.sentence(2, 4));
  const bool drivingLessons = random.chance(0.4);
  return {{"id", id(random, "eps-")},
          {"number", number},
          {"points", nullptr},
          {"designation", designation},
          {"visible_for_customer", true},
          {"minimum_age_years", number == 1 ? Json(16) : Json(nullptr)},
          {"driving_lesson_amount", drivingLessons ? Json(random.integer(1, 8)) : Json(nullptr)},
          {"course_lesson_amount", nullptr},
          {"created_at", date(random)},
          {"updated_at", nullptr},
          {"extended_designation", std::to_string(number) + ". " + designation},
          {"mapping_numbers", {number}},
          {"nested_level", 0},
          {"manually_checked", random.chance(0.3)},
          {"system_checked", random.chance(0.3)},
          {"dependency_not_checked", false},
          {"index", number - 1},
          {"string_value", nullptr},
          {"date", nullptr},
          {"edges",
           {{"education_path_step_type",
             {{"id", drivingLessons ? 3 : 2}, {"type", drivingLessons ? "driving_lesson" : "document_hand_in"}}}}}};
}

Json educationPath(FixtureRandom& random) {
  Json definitions = Json::array();
  for (int d = 0; d < 3; ++d) {
    Json steps = Json::array();
    for (int number = 1; number <= 40; ++number) steps.push_back(step(random, number));
    definitions.push_back({{"id", id(random, "epd-")},
                           {"designation", text(random.sentence(2, 3))},
                           {"valid_from", date(random)},
                           {"created_at", date(random)},
                           {"updated_at", nullptr},
                           {"steps_amount", 40},
                           {"total_points", 0},
                           {"last_step", 40},
                           {"edges", {{"education_path_steps", steps}}}});
  }
  return {{"id", id(random, "ep-")},
          {"name", text(random.sentence(2, 4))},
          {"description", nullptr},
          {"driving_lesson_color", "#00696E"},
          {"multiple_order_allowed", false},
          {"is_additional_package", false},
          {"active", true},
          {"created_at", date(random)},
          {"updated_at", nullptr},
          {"display_name", text(random.word(2, 4))},
          {"current_definition", nullptr},
          {"amount_of_steps", 40},
          {"definitions_amount", 3},
          {"edges", {{"education_path_definitions", definitions}}}};
}

Json person(FixtureRandom& random, const char* prefix) {
  return {{"id", id(random, prefix)},
          {"active", true},
          {"firstname", text(random.word(4, 9))},
          {"surname", text(random.word(5, 12))}};
}

Json bookedStudent(FixtureRandom& random, const std::string& lessonID) {
  const Json student = person(random, "st-");
  return {{"id", id(random, "dls-")},
          {"driving_lesson_id", lessonID},
          {"student_id", student["id"]},
          {"purchase_offering_id", nullptr},
          {"education_path_id", id(random, "ep-")},
          {"cancellation_date", nullptr},
          {"created_at", date(random)},
          {"updated_at", nullptr},
          {"numbers", {random.integer(1, 20), random.integer(21, 40)}},
          {"education_color", "#00696E"},
          {"education_numbers", {random.integer(1, 20)}},
          {"edges",
           {{"student", student},
            {"education_path", educationPath(random)},
            {"driving_lesson_types",
             {{{"id", "dlt-city"}, {"type", "city"}, {"abbreviation", "ST"}, {"designation", "Stadtfahrt"},
               {"order", 1}}}}}}};
}

Json location(FixtureRandom& random) {
  return {{"id", id(random, "loc-")},
          {"name", text(random.sentence(2, 4))},
          {"lat", random.real(46.5, 48.5)},
          {"lng", random.real(13.5, 16.5)}};
}

Json drivingLesson(FixtureRandom& random) {
  const std::string lessonID = id(random, "dl-");
  Json students = Json::array();
  for (int i = 0, n = static_cast<int>(random.integer(1, 2)); i < n; ++i)
    students.push_back(bookedStudent(random, lessonID));
  return {{"id", lessonID},
          {"start", date(random)},
          {"end", date(random)},
          {"cancelled", false},
          {"employee_info", text(random.sentence(2, 2))},
          {"student_info", text(random.sentence(2, 2))},
          {"color", "#00696E"},
          {"locations", {text(random.sentence(2, 3))}},
          {"student_feedback", nullptr},
          {"student_feedback_rating", nullptr},
          {"created_at", date(random)},
          {"updated_at", date(random)},
          {"units", 2.0},
          {"minutes_per_unit", 50},
          {"edges",
           {{"employees", {person(random, "e-")}},
            {"start_location", location(random)},
            {"vehicles", {{{"id", id(random, "veh-")}, {"license_plate", "G-FS " + std::to_string(random.integer(100, 999))}}}},
            {"driving_lesson_students", students}}}};
}

}  // namespace

std::string makeAppointmentsDocument(std::size_t lessons, std::uint64_t seed) {
  FixtureRandom random(seed);
  Json drivingLessons = Json::array();
  for (std::size_t i = 0; i < lessons; ++i) drivingLessons.push_back(drivingLesson(random));
  Json courses = Json::array();
  Json examLists = Json::array();
  Json timeEntries = Json::array();
  for (std::size_t i = 0; i < lessons / 20 + 1; ++i) {
    Json courseLessons = Json::array();
    for (int l = 0; l < 8; ++l)
      courseLessons.push_back({{"id", id(random, "cl-")}, {"start", date(random)}, {"end", date(random)},
                               {"students_amount", random.integer(5, 24)},
                               {"edges", {{"location", location(random)}, {"employees", {person(random, "e-")}}}}});
    courses.push_back({{"id", id(random, "co-")}, {"name", text(random.sentence(3, 5))}, {"start", date(random)},
                       {"end", date(random)}, {"students", random.integer(5, 24)}, {"course_lessons_count", 8},
                       {"edges", {{"course_lessons", courseLessons}}}});
    examLists.push_back({{"id", id(random, "el-")}, {"start", date(random)}, {"end", date(random)},
                         {"pre_exam", false}, {"students_count", 1},
                         {"edges",
                          {{"exam_list_type",
                            {{"id", 2}, {"type", "practical"},
                             {"edges", {{"designations", {{{"id", 601}, {"value", "Praktisch"}, {"language_id", "de"}}}}}}}},
                           {"location", location(random)}}}});
    timeEntries.push_back({{"id", id(random, "te-")}, {"start", date(random)}, {"end", date(random)},
                           {"name", text(random.word())},
                           {"edges", {{"time_entry_type", {{"id", "tet-office"}, {"name", "Büro"}}}}}});
  }
  const Json answer = {{"driving_lesson_grid", {{"id", "dlg-1"}, {"minutes_per_unit", 50}, {"valid_from", date(random)}}},
                       {"driving_lessons", drivingLessons},
                       {"exam_lists", examLists},
                       {"courses", courses},
                       {"employee_time_entries", timeEntries}};
  return answer.dump();
}
