/*
 * Supplies the small text, id and date helpers the other fixtures share, and nests steps into
 * definitions and definitions into an education path. The caller owns the random source and every
 * call advances it, so the values depend on what was drawn before. Counts written into the records
 * come from the same arguments that drive the loops, which keeps them equal to the lengths of the
 * lists.
 */
#include "education_path_fixture.h"

#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

// Builds one step from its number, counted from 1. Number 1 gets index 0 and is the only step with
// a minimum age, 16; number 3 gets index 2 and an extended designation that begins with "3. ".
Json step(FixtureRandom& random, int number) {
  const std::string designation = fixtureText(random.sentence(2, 4));
  // Drawn once because three values hang on it: a driving lesson step has an amount and type 3,
  // any other step has a null amount and type 2.
  const bool drivingLessons = random.chance(0.4);
  return {{"id", fixtureId(random, "eps-")},
          {"number", number},
          {"points", nullptr},
          {"designation", designation},
          {"visible_for_customer", true},
          {"minimum_age_years", number == 1 ? Json(16) : Json(nullptr)},
          {"driving_lesson_amount", drivingLessons ? Json(random.integer(1, 8)) : Json(nullptr)},
          {"course_lesson_amount", nullptr},
          {"created_at", fixtureDate(random)},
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

}  // namespace

// Gives UTF-8, the encoding nlohmann expects in its strings; dump throws on anything else.
std::string fixtureText(const QString& value) { return value.toStdString(); }

std::string fixtureId(FixtureRandom& random, const char* prefix) { return prefix + fixtureText(random.word(12, 12)); }

// Days end at 28 so that every month is valid, and minutes are 0 or 1 times 30, so times fall on
// the full or half hour between 06:00 and 18:30, as in 2026-03-07T14:30:00.000Z. That is 24
// characters, which the buffer holds with room to spare.
std::string fixtureDate(FixtureRandom& random) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "2026-%02d-%02dT%02d:%02d:00.000Z", static_cast<int>(random.integer(1, 12)),
                static_cast<int>(random.integer(1, 28)), static_cast<int>(random.integer(6, 18)),
                static_cast<int>(random.integer(0, 1) * 30));
  return buffer;
}

// Step numbers start again at 1 in each definition: 3 definitions of 40 steps give 120 step
// records numbered 1 to 40 three times. A count of 0 leaves the matching list empty. The
// definitions are drawn before the path's own id and name, so changing either count changes those
// too.
nlohmann::ordered_json educationPathJson(FixtureRandom& random, int definitions, int steps) {
  Json definitionRows = Json::array();
  for (int d = 0; d < definitions; ++d) {
    Json stepRows = Json::array();
    for (int number = 1; number <= steps; ++number) stepRows.push_back(step(random, number));
    definitionRows.push_back({{"id", fixtureId(random, "epd-")},
                              {"designation", fixtureText(random.sentence(2, 3))},
                              {"valid_from", fixtureDate(random)},
                              {"created_at", fixtureDate(random)},
                              {"updated_at", nullptr},
                              {"steps_amount", steps},
                              {"total_points", 0},
                              {"last_step", steps},
                              {"edges", {{"education_path_steps", stepRows}}}});
  }
  return {{"id", fixtureId(random, "ep-")},
          {"name", fixtureText(random.sentence(2, 4))},
          {"description", nullptr},
          {"driving_lesson_color", "#00696E"},
          {"multiple_order_allowed", false},
          {"is_additional_package", false},
          {"active", true},
          {"created_at", fixtureDate(random)},
          {"updated_at", nullptr},
          {"display_name", fixtureText(random.word(2, 4))},
          {"current_definition", nullptr},
          {"amount_of_steps", steps},
          {"definitions_amount", definitions},
          {"edges", {{"education_path_definitions", definitionRows}}}};
}
