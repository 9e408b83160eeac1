/*
 * Checks how a language is chosen from the loaded list and how a text is then picked for it. The
 * chosen language supplies the key for a lookup in one of two shapes, a map from language id to
 * text or a list of text records. The fallbacks differ: the choice goes to German and then to the
 * first language, the map goes to German only, and the list goes to its first record. Each lookup
 * also accepts a null language, which counts as German.
 */
#include "core_model_test_support.h"

#include "models/core/designation_lookup.h"
#include "models/core/language_choice.h"
#include "models/language.h"
#include "models/localization.h"
#include "models/v2_language.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

// QByteArrayView takes a signed size, hence the cast. It only refers to the characters, so the
// text must stay alive for the duration of the call.
std::vector<V2Language> languages(std::string_view json) {
  return V2Language::parseListText(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
}

// English stands before German so that falling back to German can be told from falling back to the
// first entry. Turkish has no exam flag, which reads as false, and carries only its own name,
// which leaves the German lookup without a hit.
const char* const kLoaded = R"([
  {"id":"en","supported_exam_language":true,"emoji":"🇬🇧","designations":{"en":"English","de":"Englisch"}},
  {"id":"de","supported_exam_language":true,"emoji":"🇦🇹","designations":{"de":"Deutsch","en":"German"}},
  {"id":"tr","emoji":"🇹🇷","designations":{"tr":"Türkçe"}}
])";

TEST(LanguageChoice, CurrentLanguageFallsBackToGermanThenTheFirst) {
  struct Case {
    const char* loaded;
    const char16_t* appLanguage;
    const char* expected;  // null: none
  };
  // For "hr", which is never loaded, the first list yields "de" although "en" comes first; the
  // list without German yields its first entry "en". Only an empty list gives no language at all.
  const Case cases[] = {
      {kLoaded, u"en", "en"},
      {kLoaded, u"de", "de"},
      {kLoaded, u"hr", "de"},
      {R"([{"id":"en"},{"id":"sl"}])", u"hr", "en"},
      {R"([{"id":"en"},{"id":"sl"}])", u"sl", "sl"},
      {"[]", u"de", nullptr},
  };
  for (const Case& c : cases) {
    const std::vector<V2Language> loaded = languages(c.loaded);
    const V2Language* current = LanguageChoice::currentLanguage(loaded, c.appLanguage);
    // In the other branch a null result is compared as an empty text, so a missing language fails
    // the case instead of being dereferenced.
    if (!c.expected)
      EXPECT_EQ(current, nullptr);
    else
      EXPECT_EQ(current ? current->id : QString(), c.expected) << QStringView(c.appLanguage).toString().toStdString();
  }
}

TEST(LanguageChoice, OnlyExamLanguagesAreOfferedForTheExam) {
  const std::vector<V2Language> loaded = languages(kLoaded);
  const std::vector<const V2Language*> offered = LanguageChoice::examLanguages(loaded);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0]->id, "en");
  EXPECT_EQ(offered[1]->id, "de");
}

TEST(LanguageChoice, NamesFallBackToTheIdInCapitals) {
  const std::vector<V2Language> loaded = languages(kLoaded);
  EXPECT_EQ(LanguageChoice::name(loaded[1], "de"), "Deutsch");
  EXPECT_EQ(LanguageChoice::name(loaded[1], "en"), "German");
  EXPECT_EQ(LanguageChoice::name(loaded[2], "tr"), "Türkçe");
  // The Turkish entry has no German name. Its own name "Türkçe" is not used in its place; the
  // result is the id in capitals.
  EXPECT_EQ(LanguageChoice::name(loaded[2], "de"), "TR");
}

TEST(DesignationLookup, MapTakesTheCurrentLanguageThenGerman) {
  const std::vector<V2Language> loaded = languages(R"([{"id":"en"},{"id":"hr"}])");
  const auto designations =
      read<V2Language>(R"({"designations":{"de":"Frage","en":null,"sl":"Vprašanje"}})").designations;
  EXPECT_EQ(DesignationLookup::localize(designations, &loaded[0]), "");  // present, though empty
  EXPECT_EQ(DesignationLookup::localize(designations, &loaded[1]), "Frage");
  EXPECT_EQ(DesignationLookup::localize(designations, nullptr), "Frage");
  // With neither the current language nor German present there is no result, even though a
  // Slovenian text exists: unlike the list lookup, the map never settles for just any entry.
  const auto noGerman = read<V2Language>(R"({"designations":{"sl":"Vprašanje"}})").designations;
  EXPECT_EQ(DesignationLookup::localize(noGerman, &loaded[1]), std::nullopt);
  EXPECT_EQ(DesignationLookup::key(nullptr), "de");
}

TEST(DesignationLookup, ListTakesTheCurrentLanguageThenTheFirstRecord) {
  const std::vector<V2Language> loaded = languages(R"([{"id":"en"},{"id":"hr"}])");
  // Both lists hold the same two records in opposite order, which separates "the first record"
  // from "the German record".
  const auto germanFirst = read<Language>(R"({"edges":{"designations":[{"id":1,"value":"Deutsch","language_id":"de"},
      {"id":2,"value":"German","language_id":"en"}]}})");
  const auto englishFirst = read<Language>(R"({"edges":{"designations":[{"id":2,"value":"German","language_id":"en"},
      {"id":1,"value":"Deutsch","language_id":"de"}]}})");
  EXPECT_EQ(DesignationLookup::localizeOld(germanFirst.edges.designations, &loaded[0]), "German");
  EXPECT_EQ(DesignationLookup::localizeOld(germanFirst.edges.designations, &loaded[1]), "Deutsch");
  // Croatian has no record, so the first one wins, here the English text, although a German record
  // follows it.
  EXPECT_EQ(DesignationLookup::localizeOld(englishFirst.edges.designations, &loaded[1]), "German");
  // With no current language the key is "de", which is found directly, so the position in the list
  // plays no part.
  EXPECT_EQ(DesignationLookup::localizeOld(englishFirst.edges.designations, nullptr), "Deutsch");

  // An absent "edges" gives an empty list and an empty "edges" gives a null one; the lookup must
  // cope with both and return nothing.
  EXPECT_EQ(DesignationLookup::localizeOld(read<Language>("{}").edges.designations, &loaded[0]), std::nullopt);
  EXPECT_EQ(DesignationLookup::localizeOld(read<Language>(R"({"edges":{}})").edges.designations, &loaded[0]),
            std::nullopt);
}

}  // namespace
