/*
 * Tests the rules behind the settings pages as plain functions, without a controller: which rows
 * appear, how name, footer and contact mail are worded, when a deletion counts as confirmed, how
 * the own QR text is made and how catalog versions are titled. Learner, education and catalogs are
 * loaded into the store by scripted answers, and the functions get the store or values taken from
 * it. Several tests run a table of cases over one store, so whatever a case does not load again
 * carries over from the one before.
 */
#include "settings_fixture.h"
#include "settings_rules.h"

#include <QUrlQuery>

using namespace morvik;
using namespace morvik::test;

namespace {

class SettingsRulesTest : public SettingsTest {
 protected:
  // Zero gives an education that is loaded but has no areas, which is not the same as never
  // calling this.
  void loadEducation(int practiceAreas) {
    ordered_json areas = ordered_json::array();
    for (int i = 0; i < practiceAreas; ++i)
      areas.push_back({{"ID", i + 1}, {"name", "Platz"}, {"addrOrGPS", "48.2,16.3"}, {"has_barrier", false}});
    answer("GET", u"/v2/student/education"_qs, text({{"practice_areas", areas}}));
    run(store->getV2StudentEducation());
  }
  // Takes the complete answer, so a single catalog has to be wrapped in an array.
  void loadCatalogs(const ordered_json& catalogs) {
    answer("GET", u"/v2/student/question/catalogs"_qs, text(catalogs));
    run(store->getV2StudentQuestionCatalogs());
  }
};

// The abbreviations are keyed by language; an empty object makes a model without any.
ordered_json examModel(qint64 id, const ordered_json& abbreviations) {
  return {{"id", id}, {"abbreviations", abbreviations}, {"exam_model_parts", ordered_json::array()}};
}

}  // namespace

TEST_F(SettingsRulesTest, RowsFollowTheFeatureTheEducationAndTheDeveloperTicket) {
  // The rows that every case must show, in this order. The header is left out because it is
  // checked and removed on its own.
  const QStringList always{u"drivingSchool"_qs, u"voting"_qs,  u"language"_qs, u"notifications"_qs,
                           u"catalog"_qs,       u"design"_qs,  u"feedback"_qs, u"contact"_qs,
                           u"help"_qs,          u"privacy"_qs, u"logout"_qs};
  const struct {
    const char* name;
    bool feature;
    int practiceAreas;  // -1: the education is not loaded
    bool debug;
    QStringList extra;
  } cases[] = {
      // The education, once loaded, stays for the later cases.
      {"nothing extra", false, -1, false, {}},
      {"the appointments feature", true, -1, false, {u"ownQrCode"_qs}},
      {"no practice area", false, 0, false, {}},
      {"one practice area", false, 1, false, {u"practiceArea"_qs}},
      {"two practice areas", true, 2, true, {u"ownQrCode"_qs, u"practiceAreas"_qs, u"debug"_qs}},
      {"a developer ticket", false, 0, true, {u"debug"_qs}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ordered_json features = ordered_json::array();
    // This one feature of the driving school is what brings the own QR code row.
    if (c.feature) features.push_back("/driving_school_tab/students/appointments");
    loadStudent(text(studentJson({{"driving_school", {{"features", features}}}})));
    // A negative number skips the load. Nothing unloads an education later, so the cases with -1
    // have to stay at the top of the table.
    if (c.practiceAreas >= 0) loadEducation(c.practiceAreas);
    const QStringList rows = settingsRowKeys(*store, c.debug);
    EXPECT_EQ(rows.first(), u"header"_qs);
    QStringList shown = rows;
    shown.removeFirst();
    // Takes out one occurrence of each extra row. What is left must equal the fixed list, so a
    // missing, doubled or unexpected row fails, and so does a wrong order.
    for (const QString& key : c.extra) EXPECT_TRUE(shown.removeOne(key)) << key.toStdString();
    EXPECT_EQ(shown, always);
    if (c.feature) {
      // Directly below the header.
      EXPECT_EQ(rows.indexOf(u"ownQrCode"_qs), 1);
    }
    if (c.debug) {
      // Directly above the sign-out, which is last.
      EXPECT_EQ(rows.indexOf(u"debug"_qs), rows.size() - 2);
    }
  }
}

TEST_F(SettingsRulesTest, TheHeaderCapitalisesAndTheFooterNamesTheSchoolItself) {
  // A hyphen starts a new word just as a blank does, the remaining letters become small, and the
  // blank before "de" does not lead to a double one in the result.
  loadStudent(text(studentJson({{"firstname", "anna-MARIA"},
                                {"surname", " de la CRUZ"},
                                {"driving_school",
                                 {{"name", "Fahrschule Adler"},
                                  {"white_label", whiteLabelJson("#ff0000", nullptr)}}}})));
  // The footer puts "Fahrschule" in front even when the school's name already begins with it,
  // hence the doubled word below.
  EXPECT_EQ(capitalizedName(*store->student()), u"Anna-Maria De La Cruz"_qs);
  EXPECT_EQ(versionFooter(u"1.2.3"_qs, u"45"_qs, store->student()->drivingSchool->name),
            u"Version: 1.2.3\nBuild: 45\nFahrschule Fahrschule Adler"_qs);
}

TEST_F(SettingsRulesTest, TheContactMailListsTheModulesSortedAndSurvivesTheLink) {
  loadStudent(text(studentJson({{"firstname", "Eva"}, {"surname", "Öz"}, {"driving_school", {{"name", "A&B #1+ä"}}}})));
  // Five models over two catalogs: "b", "GW" and "B" have a German abbreviation, "X" exists only
  // in English and one model has none. The result is one list over both catalogs, sorted by
  // character code: B is 0x42, G 0x47 and b 0x62.
  loadCatalogs({{{"id", 1},
                 {"exam_models",
                  {examModel(1, {{"de", "b"}}), examModel(2, {{"en", "X"}}), examModel(3, ordered_json::object())}}},
                {{"id", 2}, {"exam_models", {examModel(4, {{"de", "GW"}}), examModel(5, {{"de", "B"}})}}}});
  const QStringList modules = catalogModuleAbbreviations(*store);
  // Upper case before lower case; a model without an abbreviation in German or the current
  // language is left out.
  EXPECT_EQ(modules, (QStringList{u"B"_qs, u"GW"_qs, u"b"_qs}));

  const QString body = contactMailBody(*store->student(), modules);
  // The blank after the surname belongs to the text.
  EXPECT_TRUE(body.endsWith(u"Mit freundlichen Grüßen\nEva Öz \n\nFahrschule A&B #1+ä\nLernmodule B, GW, b"_qs));
  const QUrl link = mailtoUrl(u"kontakt@nuvra.example"_qs, u"Kontakt zu Nuvra"_qs, body);
  ASSERT_TRUE(link.isValid());
  EXPECT_EQ(link.scheme(), u"mailto"_qs);
  EXPECT_EQ(link.path(), u"kontakt@nuvra.example"_qs);
  // Reading the link back shows that nothing was lost. An unescaped "&" in the school's name would
  // end the body early, and a "#" would cut off the rest as a fragment.
  const QUrlQuery query(link);
  EXPECT_EQ(query.queryItemValue(u"subject"_qs, QUrl::FullyDecoded), u"Kontakt zu Nuvra"_qs);
  EXPECT_EQ(query.queryItemValue(u"body"_qs, QUrl::FullyDecoded), body);
  const QByteArray encoded = link.toEncoded();
  EXPECT_TRUE(encoded.contains("subject=Kontakt%20zu%20Nuvra")) << encoded.toStdString();
  // The same name in its escaped form: & is %26, the blank %20, # %23, + %2B, and ä takes the two
  // UTF-8 bytes C3 A4.
  EXPECT_TRUE(encoded.contains("A%26B%20%231%2B%C3%A4")) << encoded.toStdString();
  EXPECT_TRUE(encoded.contains("%0A")) << encoded.toStdString();
}

TEST_F(SettingsRulesTest, TheDeletionWordIgnoresLetterCaseButNotBlanks) {
  EXPECT_EQ(deletionConfirmationWord(), u"LÖSCHEN"_qs);
  // The word to type is a parameter, so a translated one such as "DELETE" follows the same rule.
  // Blanks around the input are not trimmed, O does not pass for Ö, and an empty input confirms
  // nothing.
  const struct {
    const char16_t* typed;
    const char16_t* word;
    bool confirmed;
  } cases[] = {
      {u"LÖSCHEN", u"LÖSCHEN", true},  {u"löschen", u"LÖSCHEN", true},  {u" LÖSCHEN", u"LÖSCHEN", false},
      {u"LÖSCHEN ", u"LÖSCHEN", false}, {u"LOSCHEN", u"LÖSCHEN", false}, {u"delete", u"DELETE", true},
      {u"LÖSCHEN", u"DELETE", false},  {u"", u"LÖSCHEN", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(deletionConfirmed(QString::fromUtf16(c.typed), QString::fromUtf16(c.word)), c.confirmed)
        << QString::fromUtf16(c.typed).toStdString();
}

TEST_F(SettingsRulesTest, TheOwnQrTextIsTheCodecsTextOfTheLearnersId) {
  // Without a learner there is no text at all, rather than an empty one.
  EXPECT_EQ(ownQrText(nullptr, QString(60, u'K')), std::nullopt);
  loadStudent(text(studentJson({{"id", "s1"}})));
  // 's' + 'K' = 0xBE, '1' + 'K' = 0x7C: base64 "vnw=".
  EXPECT_EQ(ownQrText(&*store->student(), QString(60, u'K')), u"NUVRA_vnw=_ID"_qs);
}

TEST_F(SettingsRulesTest, VersionTitlesFollowTheClock) {
  // 15 June 2026, 12:00 UTC.
  const DateTime now = *DateTime::parse(u"2026-06-15T12:00:00Z"_qs);
  // Numbers the versions from 1 in the order given, so a case can name its selected version by
  // position.
  const auto catalog = [](std::vector<std::pair<const char*, bool>> versions) {
    ordered_json list = ordered_json::array();
    qint64 id = 1;
    for (const auto& [validFrom, selected] : versions)
      list.push_back({{"id", id++}, {"valid_from", validFrom}, {"selected", selected}});
    return ordered_json{{"id", 7}, {"versions", list}};
  };
  // The latest version already valid is the current one, older ones are earlier and those still to
  // come are upcoming. On 15 June 2026 both 2025-06-01 and 2026-05-15 have begun, so the May
  // version is current, wherever it stands in the list. If two versions are marked as selected,
  // only the first counts.
  const struct {
    const char* name;
    ordered_json catalog;
    std::vector<const char16_t*> titles;
    // The placeholder stays in the subtitle; the date itself is in validFrom.
    std::vector<const char16_t*> subtitles;
    qint64 selected;  // 0: none
  } cases[] = {
      {"last year, last month, next month",
       catalog({{"2025-06-01T00:00:00Z", false}, {"2026-05-15T00:00:00Z", true}, {"2026-07-15T00:00:00Z", false}}),
       {u"Frühere Prüfungsfragen", u"Aktuelle Prüfungsfragen", u"Kommende Prüfungsfragen"},
       {u"Gültig seit {value}", u"Gültig seit {value}", u"Gültig ab {value}"},
       2},
      {"out of order, none selected",
       catalog({{"2026-05-15T00:00:00Z", false}, {"2025-06-01T00:00:00Z", false}}),
       {u"Aktuelle Prüfungsfragen", u"Frühere Prüfungsfragen"},
       {u"Gültig seit {value}", u"Gültig seit {value}"},
       0},
      {"all in the future, two marked",
       catalog({{"2026-07-15T00:00:00Z", true}, {"2027-01-01T00:00:00Z", true}}),
       {u"Kommende Prüfungsfragen", u"Kommende Prüfungsfragen"},
       {u"Gültig ab {value}", u"Gültig ab {value}"},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the catalogs of the previous case, so front() is the one under test.
    loadCatalogs(ordered_json::array({c.catalog}));
    const std::vector<CatalogVersionRow> rows = catalogVersionRows(store->questionCatalogs().front(), now);
    ASSERT_EQ(rows.size(), c.titles.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].title, QString::fromUtf16(c.titles[i])) << i;
      EXPECT_EQ(rows[i].subtitle, QString::fromUtf16(c.subtitles[i])) << i;
      // At most one row can match. The ids start at 1, so a 0 in the table expects no row to be
      // selected.
      EXPECT_EQ(rows[i].selected, rows[i].versionId == c.selected) << i;
    }
  }
  // The last case is still loaded, and its first version starts on 2026-07-15.
  EXPECT_EQ(catalogVersionRows(store->questionCatalogs().front(), now).front().validFrom, u"15.07.2026"_qs);
}
