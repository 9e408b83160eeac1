// The derived queries: current language and localised texts, feature flags, the employee test,
// the themes and the catalogue-version choice.

#include "store_fixture.h"
#include "store_records.h"

#include "utils/themes/theme_builders.h"

namespace morvik::test {
namespace {

// Checks what the store derives from its loaded records rather than what it fetches. Tests put in
// languages, a learner, a user, restored colour schemes or catalogues, and then ask the store for
// a text, a feature flag, a theme or a yes or no. Most of the interest is in the fallbacks: which
// language is used when the wanted one is missing, and which colours apply when a school brings
// none. The language rules run as a table, the rest as single tests on the shared fixture.
ModelMap<QString, QString> designations(const std::vector<std::pair<const char*, const char*>>& entries) {
  ModelMap<QString, QString> map;
  for (const auto& [id, text] : entries) map.insert(QString::fromLatin1(id), QString::fromUtf8(text));
  return map;
}

// One row of the language table: which languages are loaded, what the app is set to, and what has
// to come out for the record and for the text.
struct LanguageCase {
  const char* name;
  std::vector<const char*> loaded;
  const char* appLanguage;
  const char* expected;  // the id of the current language record, null for none
  std::vector<std::pair<const char*, const char*>> designations;
  // No value means that no text was found at all, which differs from a text that is found and
  // empty.
  std::optional<const char*> localized;
};

// The record is picked in the order app language, German, first loaded; the text in the order
// current language, German. With en and sl loaded and the app on hr, the record is en and the text
// "Brake", although a German text exists. With nothing loaded there is no record, yet the German
// "Bremse" is still found. An empty English text wins over the German one, and a Croatian text
// alone is not used as a last resort.
const LanguageCase kLanguageCases[] = {
    {"AppLanguageLoaded", {"de", "en", "hr"}, "hr", "hr", {{"de", "Bremse"}, {"hr", "Kočnica"}}, "Kočnica"},
    {"GermanWhenAppLanguageMissing", {"en", "de"}, "hr", "de", {{"de", "Bremse"}, {"en", "Brake"}}, "Bremse"},
    {"FirstWithoutGerman", {"en", "sl"}, "hr", "en", {{"de", "Bremse"}, {"en", "Brake"}}, "Brake"},
    {"NoLanguagesLooksUpGerman", {}, "en", nullptr, {{"en", "Brake"}, {"de", "Bremse"}}, "Bremse"},
    {"EmptyTextCounts", {"en"}, "en", "en", {{"de", "Bremse"}, {"en", ""}}, ""},
    {"NeitherCurrentNorGerman", {"en"}, "en", "en", {{"hr", "Kočnica"}}, std::nullopt},
};

class Language : public StoreTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(Language, CurrentRecordAndDesignation) {
  const LanguageCase& c = GetParam();
  loadLanguages(c.loaded);
  setAppLanguage(QString::fromLatin1(c.appLanguage));

  const V2Language* current = store->language();
  if (c.expected) {
    // Stops the test here on null, since the next line reads through the pointer.
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id, QString::fromLatin1(c.expected));
  } else {
    EXPECT_EQ(current, nullptr);
  }
  const std::optional<QString> text = store->localize(designations(c.designations));
  if (c.localized)
    EXPECT_EQ(text, QString::fromUtf8(*c.localized));
  else
    EXPECT_EQ(text, std::nullopt);
}

// The row's name becomes part of the test's name, so it has to be unique and made of ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Store, Language, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds the older list form of a designation; the order of the entries is kept, and it matters
// because the lookup may fall back to the first one.
RelationList<Localization> localizations(std::initializer_list<std::pair<const char*, const char*>> entries) {
  RelationList<Localization> list;
  for (const auto& [id, text] : entries) {
    Localization record;
    record.languageID = QString::fromLatin1(id);
    record.value = QString::fromUtf8(text);
    list.edit().push_back(std::move(record));
  }
  return list;
}

TEST_F(StoreTest, OlderDesignationsTakeTheCurrentLanguageElseTheFirst) {
  loadLanguages({"de", "en"});
  setAppLanguage(u"en"_qs);

  EXPECT_EQ(store->localizeOld(localizations({{"de", "Bremse"}, {"en", "Brake"}})), u"Brake"_qs);
  // Neither entry is in English, the current language. The first entry wins even though hr is not
  // loaded and German is, unlike localize, which would turn to German.
  EXPECT_EQ(store->localizeOld(localizations({{"hr", "Kočnica"}, {"de", "Bremse"}})), u"Kočnica"_qs);
  EXPECT_EQ(store->localizeOld(localizations({})), std::nullopt);
}

TEST_F(StoreTest, FeaturesNeedTheLearnersSchool) {
  // Without a learner there is no school to list features, so the whole catalogue has to be off,
  // even features meant for everybody.
  for (const MappedFeature& feature : MappedFeature::catalogue()) EXPECT_FALSE(store->isFeatureEnabled(feature));
  EXPECT_FALSE(store->isAnyFeatureEnabled({MappedFeature::questionViewHints, MappedFeature::logbook}));
}

TEST_F(StoreTest, FeaturesListedByTheSchool) {
  // The patch merges objects but replaces arrays whole, so the school keeps its id and name and
  // has exactly these three features.
  loadStudent(text(studentJson(
      {{"driving_school",
        {{"features", {"/logbook", "/question_view/hints", "/driving_school_tab/employees/appointments"}}}}})));

  EXPECT_TRUE(store->isFeatureEnabled(MappedFeature::logbook));                    // for students
  EXPECT_TRUE(store->isFeatureEnabled(MappedFeature::questionViewHints));          // for everybody
  EXPECT_FALSE(store->isFeatureEnabled(MappedFeature::questionViewExplanations));  // not listed
  EXPECT_FALSE(store->isFeatureEnabled(MappedFeature::employeeAppointments));      // no employee
  // One enabled entry is enough, here the logbook; an empty selection enables nothing.
  EXPECT_TRUE(store->isAnyFeatureEnabled({MappedFeature::questionViewExplanations, MappedFeature::logbook}));
  EXPECT_FALSE(store->isAnyFeatureEnabled({}));
  EXPECT_FALSE(store->isReviewDialogEnabled());

  // The school's list stays the same; only the user record changes, and its employee relation is
  // what switches the listed employee feature on.
  answer("GET", u"/user"_qs, R"({"id":"u1","edges":{"employee":{"id":"e1"}}})");
  run(store->getUser());
  EXPECT_TRUE(store->isEmployee());
  EXPECT_TRUE(store->isFeatureEnabled(MappedFeature::employeeAppointments));
}

TEST_F(StoreTest, EmployeeOnlyWithAnEmployeeRelation) {
  EXPECT_FALSE(store->isEmployee());
  // A loaded user with empty edges is still no employee, so it is the relation that counts and not
  // the presence of a user.
  answer("GET", u"/user"_qs, R"({"id":"u1","edges":{}})");
  run(store->getUser());
  EXPECT_FALSE(store->isEmployee());
}

// Only the primary colour is set, which is the one the theme tests compare.
V2ColorScheme schemeWithPrimary(const char* primary) {
  V2ColorScheme scheme;
  scheme.primary = QString::fromLatin1(primary);
  return scheme;
}

TEST_F(StoreTest, ThemesWithoutLearnerUseTheRestoredSchemes) {
  // The defaults come from the builders, so the test holds whatever colours they use.
  const color::Argb defaultLight = buildLightTheme().colorScheme.primary;
  const color::Argb defaultDark = buildDarkTheme().colorScheme.primary;
  EXPECT_EQ(store->lightTheme().colorScheme.primary, defaultLight);

  store->setWhiteLabelDarkColorScheme(schemeWithPrimary("#123456"));
  // The six-digit "#123456" becomes an opaque ARGB value, hence the leading FF.
  EXPECT_EQ(store->darkTheme().colorScheme.primary, 0xFF123456u);
  // The third argument switches the white-label colours off and brings back the default; the
  // second one is a different switch, checked with a learner below.
  EXPECT_EQ(store->darkTheme({}, false, false).colorScheme.primary, defaultDark);
  // Only a dark scheme was restored, and it must not leak into the light theme.
  EXPECT_EQ(store->lightTheme().colorScheme.primary, defaultLight);
}

TEST_F(StoreTest, ThemesWithLearnerUseOnlyTheSchoolsWhiteLabel) {
  // Restored before the learner arrives and set again afterwards, so neither order lets this
  // colour through.
  store->setWhiteLabelLightColorScheme(schemeWithPrimary("#123456"));
  store->setWhiteLabelDarkColorScheme(schemeWithPrimary("#123456"));
  loadStudent(text(studentJson({{"driving_school", {{"white_label", whiteLabelJson("#AA0000", nullptr)}}}})));
  store->setWhiteLabelDarkColorScheme(schemeWithPrimary("#123456"));  // a restored scheme is not consulted

  EXPECT_EQ(store->lightTheme(u"Serif"_qs).colorScheme.primary, 0xFFAA0000u);
  EXPECT_EQ(store->lightTheme(u"Serif"_qs).fontFamily, u"Serif"_qs);
  // For the light theme the second argument is the one that turns the white label off.
  EXPECT_EQ(store->lightTheme({}, false).colorScheme.primary, buildLightTheme().colorScheme.primary);
  // The school gives no dark scheme, so the dark theme falls back to the default and not to the
  // restored #123456.
  EXPECT_EQ(store->darkTheme().colorScheme.primary, buildDarkTheme().colorScheme.primary);
  // The dark theme's second argument changes the scaffold background and corresponds to the third
  // argument of buildDarkTheme.
  EXPECT_EQ(store->darkTheme({}, true).scaffoldBackgroundColor, buildDarkTheme({}, {}, true).scaffoldBackgroundColor);
}

TEST_F(StoreTest, SchoolWithoutWhiteLabelGivesTheDefaultColours) {
  // A restored scheme is present on purpose: once a learner is loaded, a school without a label
  // means default colours.
  store->setWhiteLabelDarkColorScheme(schemeWithPrimary("#123456"));
  loadStudent(text(studentJson()));

  EXPECT_EQ(store->darkTheme().colorScheme.primary, buildDarkTheme().colorScheme.primary);
}

TEST_F(StoreTest, CatalogueVersionChoiceNeedsTwoVersions) {
  EXPECT_FALSE(store->canDecideQuestionCatalogVersion());
  // Two versions in all, but only one in each catalogue, so there is nothing to choose between
  // yet.
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalogJson(1, {10}), catalogJson(2, {20})}));
  run(store->getV2StudentQuestionCatalogs());
  EXPECT_FALSE(store->canDecideQuestionCatalogVersion());

  // Catalogue 2 now holds versions 20 and 21, and one catalogue with two versions is enough.
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalogJson(1, {10}), catalogJson(2, {20, 21})}));
  run(store->getV2StudentQuestionCatalogs());
  EXPECT_TRUE(store->canDecideQuestionCatalogVersion());
}

}  // namespace
}  // namespace morvik::test
