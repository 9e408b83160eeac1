/*
 * Builds the JSON answer from the inside out: people and places go into lessons, lessons into the
 * lists of the final object. One random source is handed by reference through every helper, so
 * adding, removing or moving a draw changes all values drawn after it. Ids that must agree are
 * drawn once and then copied. In nlohmann's brace lists, a list made up solely of pairs that start
 * with a string becomes an object and any other list an array, so one pair of braces more or less
 * changes the shape.
 */
#include "appointments_fixture.h"

#include "education_path_fixture.h"
#include "fixture_random.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The prefix marks the kind of person in the id: "st-" for learners, "e-" for employees.
Json person(FixtureRandom& random, const char* prefix) {
  return {{"id", fixtureId(random, prefix)},
          {"active", true},
          {"firstname", fixtureText(random.word(4, 9))},
          {"surname", fixtureText(random.word(5, 12))}};
}

// The booking repeats the id of the lesson that holds it, so the caller passes that in. Its
// education path of 3 definitions with 40 steps each adds 120 step records per learner, which
// makes up the bulk of the document.
Json bookedStudent(FixtureRandom& random, const std::string& lessonID) {
  // Drawn before the record because its id is needed twice: as student_id and inside the nested
  // student.
  const Json student = person(random, "st-");
  return {{"id", fixtureId(random, "dls-")},
          {"driving_lesson_id", lessonID},
          {"student_id", student["id"]},
          {"purchase_offering_id", nullptr},
          {"education_path_id", fixtureId(random, "ep-")},
          {"cancellation_date", nullptr},
          {"created_at", fixtureDate(random)},
          {"updated_at", nullptr},
          {"numbers", {random.integer(1, 20), random.integer(21, 40)}},
          {"education_color", "#00696E"},
          {"education_numbers", {random.integer(1, 20)}},
          {"edges",
           {{"student", student},
            {"education_path", educationPathJson(random, 3, 40)},
            {"driving_lesson_types",
             {{{"id", "dlt-city"},
               {"type", "city"},
               {"abbreviation", "ST"},
               {"designation", "Stadtfahrt"},
               {"order", 1}}}}}}};
}

// Each call draws a new id, so lessons, course lessons and exam lists don't share a place.
Json location(FixtureRandom& random) {
  return {{"id", fixtureId(random, "loc-")},
          {"name", fixtureText(random.sentence(2, 4))},
          {"lat", random.real(46.5, 48.5)},
          {"lng", random.real(13.5, 16.5)}};
}

Json drivingLesson(FixtureRandom& random) {
  // Drawn first, since the learners built below must carry the same id as the lesson itself.
  const std::string lessonID = fixtureId(random, "dl-");
  Json students = Json::array();
  // The number of learners is drawn once, in the loop's first clause; drawn in the condition, it
  // would change from pass to pass and use up extra values.
  for (int i = 0, n = static_cast<int>(random.integer(1, 2)); i < n; ++i)
    students.push_back(bookedStudent(random, lessonID));
  return {
      {"id", lessonID},
      {"start", fixtureDate(random)},
      {"end", fixtureDate(random)},
      {"cancelled", false},
      {"employee_info", fixtureText(random.sentence(2, 2))},
      {"student_info", fixtureText(random.sentence(2, 2))},
      {"color", "#00696E"},
      {"locations", {fixtureText(random.sentence(2, 3))}},
      {"student_feedback", nullptr},
      {"student_feedback_rating", nullptr},
      {"created_at", fixtureDate(random)},
      {"updated_at", fixtureDate(random)},
      {"units", 2.0},
      {"minutes_per_unit", 50},
      {"edges",
       {{"employees", {person(random, "e-")}},
        {"start_location", location(random)},
        {"vehicles",
         {{{"id", fixtureId(random, "veh-")}, {"license_plate", "G-FS " + std::to_string(random.integer(100, 999))}}}},
        {"driving_lesson_students", students}}}};
}

}  // namespace

// Lessons are drawn before everything else, so with one seed a larger document begins with the
// same lessons as a smaller one: the first 200 of 600 are those of the 200-lesson document.
// Courses, exam lists and time entries come later in the sequence and differ between sizes.
std::string makeAppointmentsDocument(std::size_t lessons, std::uint64_t seed) {
  FixtureRandom random(seed);
  Json drivingLessons = Json::array();
  for (std::size_t i = 0; i < lessons; ++i) drivingLessons.push_back(drivingLesson(random));
  Json courses = Json::array();
  Json examLists = Json::array();
  Json timeEntries = Json::array();
  // One course, exam list and time entry for every 20 lessons, plus one, so these lists are filled
  // even for few lessons: 20 lessons give 2 of each, 200 give 11, and 0 still gives 1.
  for (std::size_t i = 0; i < lessons / 20 + 1; ++i) {
    Json courseLessons = Json::array();
    // The 8 must match course_lessons_count in the course record below.
    for (int l = 0; l < 8; ++l)
      courseLessons.push_back({{"id", fixtureId(random, "cl-")},
                               {"start", fixtureDate(random)},
                               {"end", fixtureDate(random)},
                               {"students_amount", random.integer(5, 24)},
                               {"edges", {{"location", location(random)}, {"employees", {person(random, "e-")}}}}});
    courses.push_back({{"id", fixtureId(random, "co-")},
                       {"name", fixtureText(random.sentence(3, 5))},
                       {"start", fixtureDate(random)},
                       {"end", fixtureDate(random)},
                       {"students", random.integer(5, 24)},
                       {"course_lessons_count", 8},
                       {"edges", {{"course_lessons", courseLessons}}}});
    examLists.push_back(
        {{"id", fixtureId(random, "el-")},
         {"start", fixtureDate(random)},
         {"end", fixtureDate(random)},
         {"pre_exam", false},
         {"students_count", 1},
         {"edges",
          {{"exam_list_type",
            {{"id", 2},
             {"type", "practical"},
             {"edges", {{"designations", {{{"id", 601}, {"value", "Praktisch"}, {"language_id", "de"}}}}}}}},
           {"location", location(random)}}}});
    timeEntries.push_back({{"id", fixtureId(random, "te-")},
                           {"start", fixtureDate(random)},
                           {"end", fixtureDate(random)},
                           {"name", fixtureText(random.word())},
                           {"edges", {{"time_entry_type", {{"id", "tet-office"}, {"name", "Büro"}}}}}});
  }
  // The ordered JSON type keeps keys in the order written here, so moving a line changes the text
  // the reader sees.
  const Json answer = {
      {"driving_lesson_grid", {{"id", "dlg-1"}, {"minutes_per_unit", 50}, {"valid_from", fixtureDate(random)}}},
      {"driving_lessons", drivingLessons},
      {"exam_lists", examLists},
      {"courses", courses},
      {"employee_time_entries", timeEntries}};
  return answer.dump();
}
