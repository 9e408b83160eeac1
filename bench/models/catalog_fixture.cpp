/*
 * Builds a catalogue in two stages: a fixed block of topics first, then questions added until the
 * text reaches the wanted size. The seed is fixed, so the size asked for decides only how many
 * questions follow. Each question holds versions, and a version may hold another one as its main
 * question, down to a set depth. Sizes are counted on the dumped UTF-8 text, which is what the
 * caller receives.
 */
#include "catalog_fixture.h"

#include "fixture_random.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Each code serves both as the argument that selects the random text and as the key or language_id
// written beside it, so the two agree.
const char* const kLanguages[] = {"de", "en", "hr", "sl"};

std::string text(const QString& value) { return value.toStdString(); }

// Days stop at 28 so that every month gives a valid date. The text, such as
// 2024-02-28T09:05:00.007Z, is always 24 characters and fits the buffer with its closing zero. The
// casts are there because %d takes an int.
std::string date(FixtureRandom& random) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "20%02d-%02d-%02dT%02d:%02d:%02d.%03dZ",
                static_cast<int>(random.integer(18, 26)), static_cast<int>(random.integer(1, 12)),
                static_cast<int>(random.integer(1, 28)), static_cast<int>(random.integer(0, 23)),
                static_cast<int>(random.integer(0, 59)), static_cast<int>(random.integer(0, 59)),
                static_cast<int>(random.integer(0, 999)));
  return buffer;
}

// An object keyed by language, unlike the difficulty's designations, which are a list of rows that
// each name their language.
Json designations(FixtureRandom& random) {
  Json map = Json::object();
  for (const char* language : kLanguages) map[language] = text(random.text(language, 2, 5));
  return map;
}

Json difficulty(FixtureRandom& random) {
  Json names = Json::array();
  for (const char* language : kLanguages)
    names.push_back({{"id", text(random.word(8, 8))}, {"language_id", language}, {"text", text(random.word())}});
  return {{"id", random.integer(1, 5)},
          {"code", text(random.word(1, 2))},
          {"rating", random.real(0, 1)},
          {"edges", {{"designations", names}}}};
}

// Builds one version with a text row for each language. The top call passes depth 0 and each
// nested one adds 1, so versions stand at most three deep: 0, 1 and 2.
Json questionVersion(FixtureRandom& random, int depth) {
  Json data = Json::array();
  for (const char* language : kLanguages) {
    Json answers = Json::array();
    for (int i = 0, n = static_cast<int>(random.integer(2, 4)); i < n; ++i)
      answers.push_back(text(random.text(language, 4, 14)));
    data.push_back({{"id", random.integer(1, 1'000'000)},
                    {"title", text(random.text(language, 8, 20))},
                    {"answers", answers},
                    {"explanation", random.chance(0.7) ? Json(text(random.text(language, 10, 30))) : Json(nullptr)},
                    {"hint", nullptr},
                    {"officially_supported", random.chance(0.9)},
                    {"language_id", language},
                    {"edges", {{"language", {{"id", language}, {"name", text(random.word())}}}}}});
  }
  Json mainQuestions = Json::array();
  // At depth 2 the first test fails and no chance is drawn, which ends the recursion. The list is
  // written in any case, empty when nothing is nested.
  if (depth < 2 && random.chance(0.2)) mainQuestions.push_back(questionVersion(random, depth + 1));
  Json edges = {{"difficulty", difficulty(random)}, {"datum", data}};
  // Without an image the key is left out, not set to null, so a reader meets both forms. When
  // present, it stands between datum and main_questions, as keys keep their insertion order.
  if (random.chance(0.6))
    edges["image"] = {{"id", text(random.word(12, 12))},
                      {"width", random.integer(200, 2000)},
                      {"height", random.integer(200, 2000)},
                      {"cdn_path", "images/" + text(random.word(16, 16)) + ".webp"},
                      {"blur_hash", text(random.word(20, 20))}};
  edges["main_questions"] = mainQuestions;
  return {{"id", random.integer(1, 10'000'000)},
          {"question_id", random.integer(1, 100'000)},
          {"active", random.chance(0.8)},
          {"valid_from", date(random)},
          {"valid_to", random.chance(0.5) ? Json(date(random)) : Json(nullptr)},
          {"correct_answers", random.integer(1, 15)},
          {"points", random.chance(0.9) ? Json(random.integer(1, 5)) : Json(nullptr)},
          {"weight", random.real(0, 10)},
          {"created_at", date(random)},
          {"edges", edges}};
}

}  // namespace

std::string makeCatalogDocument(std::size_t bytes) {
  FixtureRandom random(20240501);
  Json topics = Json::array();
  // 120 topics with 400 ids each make 48,000 ids whatever size is asked for. Numbers run ten to a
  // chapter: i = 0 gives "1.1", 9 gives "1.10", 10 gives "2.1" and 119 gives "12.10".
  for (int i = 0; i < 120; ++i) {
    Json ids = Json::array();
    for (int k = 0; k < 400; ++k) ids.push_back(random.integer(1, 100'000));
    topics.push_back({{"id", i + 1},
                      {"number", std::to_string(i / 10 + 1) + "." + std::to_string(i % 10 + 1)},
                      {"designations", designations(random)},
                      {"question_ids", ids}});
  }
  Json catalog = {{"id", "catalog-b"},
                  {"version", 42},
                  {"created_at", date(random)},
                  {"designations", designations(random)},
                  {"topics", topics}};
  Json questions = Json::array();
  // A running count spares dumping the growing catalogue after each question. It begins without
  // the questions key, whose 15 characters (comma, name, colon and brackets) come on top, so the
  // result is never shorter than the count. If the topics alone reach the target, the list of
  // questions stays empty.
  std::size_t size = catalog.dump().size();
  while (size < bytes) {
    Json versions = Json::array();
    for (int i = 0, n = static_cast<int>(random.integer(1, 3)); i < n; ++i)
      versions.push_back(questionVersion(random, 0));
    Json question = {{"id", random.integer(1, 100'000)},
                     {"number", random.integer(1, 9999)},
                     {"created_at", date(random)},
                     {"updated_at", nullptr},
                     {"edges", {{"question_versions", versions}}}};
    // Measured before the move below, which leaves the question without its content; the 1 stands
    // for the comma between questions.
    size += question.dump().size() + 1;
    questions.push_back(std::move(question));
  }
  catalog["questions"] = std::move(questions);
  return catalog.dump();
}
