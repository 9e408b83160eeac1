/*
 * Builds the catalogue data that the overview tests share, as JSON text that goes through the real
 * catalogue parser and into an index. Small helpers write contents, questions and difficulties;
 * overviewCatalogsJson() puts them together into two catalogues, and overviewIndex() parses that
 * text anew on each call. The tests state their expected orders in terms of the ids, numbers,
 * points and versions set here, so changing one of these values changes expectations elsewhere.
 * initGermanTexts() stands apart from the data and must run before labels are looked up.
 */
#include "overview_fixture.h"

#include "intl_config.h"
#include "intl_localizations.h"

#include <nlohmann/json.hpp>

namespace morvik::test {
namespace {

using nlohmann::ordered_json;

// The correct answer always comes first, which the box tests rely on. Without a hint the key is
// left out, not written as null.
ordered_json content(const char* language, const char* text, const char* hint = nullptr) {
  ordered_json made = {{"languageID", language},
                       {"question", text},
                       {"answers",
                        {{{"correct", true}, {"text", std::string(language) + " richtig"}},
                         {{"correct", false}, {"text", std::string(language) + " falsch"}}}}};
  if (hint) made["hint"] = hint;
  return made;
}

ordered_json question(qint64 id, qint64 number, qint64 difficulty, ordered_json contents) {
  return {{"id", id}, {"number", number}, {"difficulty_id", difficulty}, {"question_contents", std::move(contents)}};
}

// An additional question earns one point less than a main question of the same difficulty:
// difficulty(1, 2) gives 2 points for question 1 and 1 point for question 2.
ordered_json difficulty(qint64 id, int points) {
  return {{"id", id}, {"rating_main_question", points}, {"rating_additional_question_one", points - 1}};
}

}  // namespace

QByteArray overviewCatalogsJson() {
  ordered_json main = question(1, 1, 1, {content("de", "Was bedeutet dieses Zeichen?", "Ein Hinweis"),
                                         content("en", "What does this sign mean?")});
  // The link is written on the main question only; question 2 is an ordinary entry of the topic.
  main["additional_question_id"] = 2;
  // Questions 5 and 6 have a single content and wrap it with ordered_json::array, because braces
  // around one JSON value can be taken as a copy of that value instead of a list of one. The bytes
  // CC 88 in question 5 are the UTF-8 form of the combining diaeresis U+0308.
  const ordered_json topicB = {
      {"id", 1},
      {"designations", {{"de", "Zeichen"}}},
      {"questions",
       {main, question(2, 2, 1, {content("de", "Wie verhalten Sie sich?"), content("en", "How do you behave?")}),
        question(3, 12, 3, {content("de", "Über welche Kreuzung fahren Sie?"), content("en", "Which crossing?")}),
        question(4, 5, 2, {content("de", "Vorrang mit 12 km/h"), content("en", "Priority at 12 km/h")}),
        question(5, 120, 2, ordered_json::array({content("de", "Die Fa\xcc\x88hre legt an")})),
        question(6, 7, 1, ordered_json::array({content("en", "Only in English")}))}}};
  const ordered_json first = {
      {"id", 1},
      {"versions", {{{"id", 10}, {"selected", true}}}},
      {"difficulties", {difficulty(1, 2), difficulty(2, 3), difficulty(3, 5)}},
      {"exam_models",
       {{{"id", 7}, {"abbreviations", {{"de", "B"}}}, {"exam_model_parts", {{{"id", 1}, {"topics", {topicB}}}}}}}}};
  // Version 5 against version 10 above makes this the older catalogue, so question 7 leads the
  // default sort despite its number 99.
  const ordered_json second = {
      {"id", 2},
      {"versions", {{{"id", 5}, {"selected", true}}}},
      {"difficulties", {difficulty(1, 2)}},
      {"exam_models",
       {{{"id", 8},
         {"abbreviations", {{"de", "GW"}}},
         {"exam_model_parts",
          {{{"id", 2},
            {"topics",
             {{{"id", 2},
               {"designations", {{"de", "Alt"}}},
               {"questions", {question(7, 99, 1, {content("de", "Eine alte Frage"), content("en", "An old one")})}}}}}}}}}}}};
  return QByteArray::fromStdString(ordered_json::array({first, second}).dump());
}

std::shared_ptr<const CatalogIndex> overviewIndex() {
  auto set = std::make_shared<QuestionCatalogSet>(V2QuestionCatalog::parseListText(overviewCatalogsJson()));
  return buildCatalogIndex(std::move(set));
}

void initGermanTexts() {
  // Static, so the configuration outlives this call and is shared by all tests that set up the
  // texts.
  static IntlConfig config;
  IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); });
}

}  // namespace morvik::test
