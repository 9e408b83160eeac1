/*
 * Checks the contact page in its two forms, the learner's school and the app's maker. The
 * functions for times, links, opening hours and mail text are called directly with literal values.
 * ContactTest covers the controller: loadSchool puts a student with the given school into the
 * store, page builds a controller on that store, and open hands a link to a launcher whose calls
 * are recorded. To reach the failure paths a test clears launcherTakes before it calls open, then
 * reads the snackbars or the copied text.
 */
#include "settings_fixture.h"

#include "contact_card.h"
#include "driving_school_info_controller.h"
#include "utils/themes/theme_builders.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace morvik;
using namespace morvik::test;

namespace morvik::test {
namespace {

// The tests below repeat these values in their expected rows, address lines and links, so a change
// here has to be carried over there. The ß in the street also shows that links encode non-ASCII
// text.
MakerContact sampleMaker() {
  return {.companyName = u"Korvat GmbH"_qs,
          .phone = u"+43 316 555 0100"_qs,
          .mail = u"hallo@korvat.example"_qs,
          .website = u"https://www.korvat.example"_qs,
          .street = u"Annenstraße"_qs,
          .houseNumber = u"12"_qs,
          .postalCodeAndTown = u"8020 Graz"_qs,
          .oneLineAddress = u"Annenstraße 12, 8020 Graz"_qs,
          .logo = QUrl(u"file:///assets/logo.svg"_qs),
          .latitude = 47.07,
          .longitude = 15.43,
          .brandColor = u"#F57C00"_qs};
}

// Each service has a host of its own, so a link built with the wrong one fails its comparison.
ContactLinkHosts sampleHosts() {
  return {.mapSearch = u"maps.example"_qs,
          .chat = u"chat.example"_qs,
          .facebook = u"fb.example"_qs,
          .instagram = u"ig.example"_qs,
          .youtube = u"yt.example"_qs,
          .snapchat = u"sc.example"_qs};
}

class ContactTest : public SettingsTest {
 protected:
  // Wraps the school in a student, since that is how the store receives it. Calling it again
  // replaces the data under a page that already exists, which one test uses to check the rebuild.
  void loadSchool(const ordered_json& school) { loadStudent(text(studentJson({{"driving_school", school}}))); }
  // The flag chooses the form: false shows the student's school, true the maker's card.
  std::unique_ptr<DrivingSchoolInfoController> page(bool developer = false) {
    auto controller = std::make_unique<DrivingSchoolInfoController>(*store, sampleMaker(), sampleHosts());
    controller->setIsDeveloperCard(developer);
    return controller;
  }
  static QStringList keys(const ContactRowsModel& model) {
    QStringList result;
    for (const ContactRowsModel::Row& row : model.rows()) result << row.key + u'=' + row.value;
    return result;
  }
};

struct OpenCase {
  const char* name;
  // Written without a zone offset. The test dereferences the parsed result directly, so each text
  // in the table has to be a valid date and time.
  const char* localTime;
  bool open;
};

class OpenNowTest : public ::testing::TestWithParam<OpenCase> {};

}  // namespace
}  // namespace morvik::test

TEST_P(OpenNowTest, TheMakersHoursIncludeBothEnds) {
  // The maker's card takes no values from a student, so a null pointer is enough here.
  const ContactCard maker = contactCardOf(true, nullptr, sampleMaker(), Qt::blue);
  EXPECT_EQ(isCurrentlyOpen(maker, *DateTime::parse(QString::fromLatin1(GetParam().localTime))), GetParam().open);
  // A school's page never reads as open.
  EXPECT_FALSE(isCurrentlyOpen(contactCardOf(false, nullptr, sampleMaker(), Qt::blue),
                               *DateTime::parse(QString::fromLatin1(GetParam().localTime))));
}

// 2026-12-14 is a Monday.
INSTANTIATE_TEST_SUITE_P(Hours, OpenNowTest,
                         ::testing::Values(OpenCase{"thursdayNoon", "2026-12-17T12:00:00", false},
                                           OpenCase{"mondayOpening", "2026-12-14T08:00:00", true},
                                           OpenCase{"mondayBeforeOpening", "2026-12-14T07:59:00", false},
                                           OpenCase{"mondayClosing", "2026-12-14T17:00:00", true},
                                           OpenCase{"mondayAfterClosing", "2026-12-14T17:01:00", false},
                                           OpenCase{"fridayClosing", "2026-12-18T15:00:00", true},
                                           OpenCase{"fridayAfterClosing", "2026-12-18T15:01:00", false},
                                           OpenCase{"sunday", "2026-12-20T10:00:00", false}));

TEST(ContactLinks, TimesParseOnlyAsHoursAndMinutes) {
  // The result counts minutes from midnight: 8 * 60 + 30 = 510. The texts below give no value
  // because they are a word, have a third field or have minutes that are not a number.
  EXPECT_EQ(parseTime(u"08:30"_qs), 510);
  EXPECT_EQ(parseTime(u"geschlossen"_qs), std::nullopt);
  EXPECT_EQ(parseTime(u"8:30:00"_qs), std::nullopt);
  EXPECT_EQ(parseTime(u"8:x"_qs), std::nullopt);
}

TEST(ContactLinks, LinksCarryTheirValuesEncodedForTheirPlace) {
  const ContactLinkHosts hosts = sampleHosts();
  // The chat link keeps digits only and loses even the plus sign, while the tel link below drops
  // the blanks but keeps the plus.
  EXPECT_EQ(chatLink(hosts.chat, u"+43 (664) 555-01 80"_qs), u"https://chat.example/436645550180"_qs);
  EXPECT_EQ(telLink(u"+43 316 555 0180"_qs), u"tel:+433165550180"_qs);
  // The ampersand in the school's name must become %26, otherwise it would start a new query
  // parameter and cut the search text short.
  EXPECT_EQ(mapSearchLink(hosts.mapSearch, u"Fahrschule A&B, Uferweg 1, Graz"_qs),
            u"https://maps.example/maps/search/?api=1&query=Fahrschule%20A%26B%2C%20Uferweg%201%2C%20Graz"_qs);
  EXPECT_EQ(socialLink(SocialService::facebook, hosts, u"murblick"_qs), u"https://fb.example/murblick/"_qs);
  EXPECT_EQ(socialLink(SocialService::instagram, hosts, u"fahrschule.murblick"_qs),
            u"https://ig.example/fahrschule.murblick/"_qs);
  EXPECT_EQ(socialLink(SocialService::youtube, hosts, u"Murblick"_qs), u"https://yt.example/@Murblick"_qs);
  // The slash is encoded so that the name stays a single path segment.
  EXPECT_EQ(socialLink(SocialService::snapchat, hosts, u"a/b"_qs), u"https://sc.example/add/a%2Fb"_qs);
}

TEST_F(ContactTest, TheSchoolsValuesShowOnlyWhereTheyExist) {
  // With no student loaded the page still has to work, showing an empty title, no rows and no
  // position.
  auto nobody = page();
  EXPECT_EQ(nobody->title(), QString());
  EXPECT_EQ(nobody->contactRows()->rowCount(), 0);
  EXPECT_FALSE(nobody->hasPosition());

  loadSchool({{"name", "Adler"}, {"social_snapchat", "adler.fs"}, {"color", ""}, {"lat", 47.1}, {"lng", 15.4},
              {"street", "Uferweg"}, {"city", "Graz"}, {"contact_phone", ""}});
  auto school = page();
  // Stays attached for the rest of the test, so the second loadSchool is checked too: the model
  // must announce its row changes correctly when the snapchat row goes away.
  QAbstractItemModelTester tester(school->socialRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(school->title(), u"Adler"_qs);
  // An empty colour counts as none, and the accent falls back to the light theme's primary colour.
  EXPECT_EQ(school->accent(), QColor::fromRgba(buildLightTheme().colorScheme.primary));
  EXPECT_EQ(keys(*school->contactRows()), QStringList());  // an empty number is no number
  EXPECT_EQ(keys(*school->socialRows()), QStringList{u"snapchat=@adler.fs"_qs});
  EXPECT_TRUE(school->hasPosition());
  // The missing house number leaves no trailing blank on the street's line.
  EXPECT_EQ(school->addressLines(), (QStringList{u"Adler"_qs, u"Uferweg"_qs, u"Graz"_qs}));
  EXPECT_EQ(school->card().addressText, u"Fahrschule Adler, Uferweg , Graz"_qs);
  EXPECT_EQ(school->openingHours()->rowCount(), 0);
  EXPECT_FALSE(school->isOpen());

  // Rebuilt when the store changes: a position without street or town has no address block.
  loadSchool({{"name", "Adler"}, {"color", "#112233"}, {"street", nullptr}, {"apartment_number", "3"},
              {"contact_whats_app", "+43 (664) 555-01 80"}, {"contact_mail", "office@adler.example"}});
  // The same controller is asked again without being rebuilt by the test, so these values prove
  // that it follows the store.
  EXPECT_EQ(school->accent(), QColor(0x11, 0x22, 0x33));
  EXPECT_TRUE(school->addressLines().isEmpty());
  // The row shows the number as the school wrote it; only the link opened below is reduced to
  // digits.
  EXPECT_EQ(keys(*school->contactRows()),
            (QStringList{u"messaging=+43 (664) 555-01 80"_qs, u"mail=office@adler.example"_qs}));
  school->open(u"messaging"_qs);
  ASSERT_EQ(record.opened.size(), 1);
  EXPECT_EQ(record.opened[0], QUrl(u"https://chat.example/436645550180"_qs));
  school->open(u"website"_qs);  // none: nothing opens
  EXPECT_EQ(record.opened.size(), 1);
}

TEST_F(ContactTest, TheMakersCardShowsItsHoursAndOpensByTheClock) {
  // Sets the time to Monday 09:00, inside the 08:00 to 17:00 span that the table above expects to
  // be open, so the result does not depend on when the test runs.
  const ScopedDateTimeClock clock(DateTime::parse(u"2026-12-14T09:00:00"_qs)->microsecondsSinceEpoch());
  auto maker = page(true);
  EXPECT_EQ(maker->title(), u"Korvat GmbH"_qs);
  EXPECT_TRUE(maker->isOpen());
  EXPECT_EQ(maker->openingHours()->rowCount(), 3);
  EXPECT_EQ(keys(*maker->contactRows()), (QStringList{u"phone=+43 316 555 0100"_qs, u"mail=hallo@korvat.example"_qs,
                                                      u"website=https://www.korvat.example"_qs}));
  EXPECT_EQ(maker->addressLines(), (QStringList{u"Korvat GmbH"_qs, u"Annenstraße 12"_qs, u"8020 Graz"_qs}));
  maker->open(u"map"_qs);
  ASSERT_EQ(record.opened.size(), 1);
  // The maker is searched for as "Firma", where a school's address text begins with "Fahrschule".
  // Full encoding makes the ß comparable as %C3%9F.
  EXPECT_EQ(record.opened[0].toString(QUrl::FullyEncoded),
            u"https://maps.example/maps/search/?api=1&query=Firma%20Korvat%20GmbH%2C%20Annenstra%C3%9Fe%2012%2C%208020%20Graz"_qs);

  QSignalSpy snackbars(maker.get(), &DrivingSchoolInfoController::snackbarRequested);
  // From here the launcher refuses links, so open has to report the failure. The message names the
  // tel link with its blanks already removed.
  record.launcherTakes = false;
  maker->open(u"phone"_qs);
  ASSERT_EQ(snackbars.count(), 1);
  EXPECT_EQ(snackbars[0][0].toString(), u"Konnte tel:+433165550100 nicht öffnen."_qs);
}

TEST_F(ContactTest, TheMailNamesTheSchoolAndFallsBackToTheClipboard) {
  loadSchool({{"name", "A&B"}, {"contact_mail", "office@ab.example"}});
  auto school = page();
  school->open(u"mail"_qs);
  ASSERT_EQ(record.opened.size(), 1);
  const QString link = record.opened[0].toString(QUrl::FullyEncoded);
  // The name appears in both subject and body, and its ampersand must be %26 in each, or the mail
  // program would see an extra parameter.
  EXPECT_TRUE(link.startsWith(u"mailto:office@ab.example?subject=Kontakt%20zu%20A%26B&body=Liebes%20Team%20der%20Fahrschule%20A%26B%2C"_qs))
      << link.toStdString();
  EXPECT_TRUE(link.endsWith(u"Lernmodule%20N%2FA"_qs)) << link.toStdString();
  // The clipboard is a fallback and stays untouched while the launcher accepts the link.
  EXPECT_TRUE(record.copied.isEmpty());

  QSignalSpy snackbars(school.get(), &DrivingSchoolInfoController::snackbarRequested);
  record.launcherTakes = false;
  // The same call with a refusing launcher copies the bare address, without mailto or subject, and
  // shows a message of its own instead of the one used for phone links.
  school->open(u"mail"_qs);
  EXPECT_EQ(record.copied, QStringList{u"office@ab.example"_qs});
  ASSERT_EQ(snackbars.count(), 1);
  EXPECT_EQ(snackbars[0][0].toString(), u"E-Mail Adresse kopiert"_qs);
}

TEST_F(ContactTest, TheMailBodyGreetsItsRecipientAndListsTheModules) {
  // Without a student the school's name stays empty, and the lines with the signature and the
  // modules are left out.
  EXPECT_EQ(contactMailBodyText(*store, nullptr),
            u"Liebes Team der Fahrschule ,\n\nUnter dieser Telefonnummer könnt ihr mich erreichen:\n\n"
            u"Mein Anliegen:\n\nMit freundlichen Grüßen\n"_qs);
  loadStudent(text(studentJson({{"firstname", "Lena"}, {"surname", "Muster"}})));
  const V2Student& learner = *store->student();
  // A given reason takes the place of the "Mein Anliegen:" line, and the last argument changes the
  // greeting from the school to the firm.
  EXPECT_EQ(contactMailBodyText(*store, &learner, u"Ich habe 1000 km erreicht."_qs, MailContact::korvat),
            u"Liebes Team der Firma Korvat,\n\nUnter dieser Telefonnummer könnt ihr mich erreichen:\n\n"
            u"Ich habe 1000 km erreicht.\nMit freundlichen Grüßen\nLena Muster\n\nLernmodule N/A"_qs);
  // Encoded as a link's query value: "&" and "#" would otherwise end the body.
  EXPECT_TRUE(getContactMailBody(*store, &learner).startsWith(u"Liebes%20Team%20der%20Fahrschule%20Fahrschule%2C%0A%0A"_qs));
  EXPECT_TRUE(getContactMailBody(*store, &learner).endsWith(u"Lena%20Muster%0A%0ALernmodule%20N%2FA"_qs));
  const QString reason = u"Fragen & Antworten #3?"_qs;
  const QString encoded = getContactMailBody(*store, &learner, reason);
  EXPECT_FALSE(encoded.contains(u'&') || encoded.contains(u'#') || encoded.contains(u'?'));
  // Round trip: the encoded body is placed in a link, parsed as a query and decoded, and must
  // equal the plain text. A stray "&" or "#" would cut it off at "Fragen ".
  const QUrlQuery query(QUrl(u"mailto:a@b.at?body="_qs + encoded));
  EXPECT_EQ(query.queryItemValue(u"body"_qs, QUrl::FullyDecoded), contactMailBodyText(*store, &learner, reason));
}
