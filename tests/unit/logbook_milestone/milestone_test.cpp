/*
 * Loads driving schools into the store and checks which contact rows the page's controller offers
 * and what opening one does. Each test puts a student with a school into the store, builds a
 * controller over that store and reads its rows as label=value strings. Opened links and copied
 * texts land in the fixture's record, whose launcherTakes switch decides whether the launcher
 * accepts a link.
 */
#include "settings_fixture.h"

#include "screens/homepage/logbook_tab/track_screens/finished_list_controller.h"

#include "intl_config.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace morvik::test {
namespace {

class MilestoneTest : public SettingsTest {
 protected:
  void loadSchool(const ordered_json& school) { loadStudent(text(studentJson({{"driving_school", school}}))); }
  std::unique_ptr<FinishedListController> page() {
    ContactLinkHosts hosts;
    hosts.chat = u"chat.example"_qs;
    return std::make_unique<FinishedListController>(*store, hosts);
  }
  static QStringList rows(const FinishedListController& controller) {
    QStringList result;
    for (const ContactRowsModel::Row& row : controller.rows().rows()) result << row.label + u'=' + row.value;
    return result;
  }
};

}  // namespace
}  // namespace morvik::test

TEST_F(MilestoneTest, TheSchoolsContactsShowInOrderAndOpenTheirLinks) {
  EXPECT_EQ(rows(*page()), QStringList());  // no learner: no row

  loadSchool({{"name", "Adler"}, {"contact_mail", "office@adler.example"}});
  auto onlyMail = page();
  EXPECT_EQ(rows(*onlyMail), QStringList{u"E-Mail senden=office@adler.example"_qs});

  // The record lists mail, chat and phone; the rows come out as phone, chat and mail, so the order
  // is the controller's own.
  loadSchool({{"name", "Adler"},
              {"contact_mail", "office@adler.example"},
              {"contact_whats_app", "+43 664 555 0180"},
              {"contact_phone", "+43 316 555 0100"}});
  auto school = page();
  // Checks the model's consistency and aborts the run on the first violation.
  QAbstractItemModelTester tester(school->contactRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(rows(*school), (QStringList{u"Anrufen=+43 316 555 0100"_qs, u"Anschreiben=+43 664 555 0180"_qs,
                                        u"E-Mail senden=office@adler.example"_qs}));
  school->open(u"phone"_qs);
  school->open(u"messaging"_qs);
  ASSERT_EQ(record.opened.size(), 2);
  // The phone link keeps the plus and loses the blanks; the chat link loses the plus as well, so
  // +43 664 555 0180 becomes 436645550180.
  EXPECT_EQ(record.opened[0], QUrl(u"tel:+433165550100"_qs));
  EXPECT_EQ(record.opened[1], QUrl(u"https://chat.example/436645550180"_qs));
}

TEST_F(MilestoneTest, TheMailAsksForTheNextAppointmentAndFallsBackToTheClipboard) {
  loadStudent(text(studentJson({{"firstname", "Lena"},
                                {"surname", "Muster"},
                                {"driving_school", {{"name", "A&B #1"}, {"contact_mail", "office@ab.example"}}}})));
  auto school = page();
  school->open(u"mail"_qs);
  ASSERT_EQ(record.opened.size(), 1);
  // Fully encoded, so the percent escapes stay visible for the comparison.
  const QString link = record.opened[0].toString(QUrl::FullyEncoded);
  // Each part encoded once as a component: the school's "&" and "#" stay inside the body.
  EXPECT_TRUE(link.startsWith(u"mailto:office@ab.example?subject=Fahrtenbuch%201000%20Kilometer%20erreicht"
                              u"&body=Liebes%20Team%20der%20Fahrschule%20A%26B%20%231%2C"_qs))
      << link.toStdString();
  EXPECT_TRUE(link.contains(u"Ich%20habe%20in%20meinem%20Fahrtenbuch%201000%20Kilometer%20erreicht."
                            u"%20Bitte%20um%20n%C3%A4chsten%20Termin."_qs))
      << link.toStdString();
  EXPECT_TRUE(record.copied.isEmpty());

  QSignalSpy snackbars(school.get(), &FinishedListController::snackbarRequested);
  // From here on the launcher refuses links, so the address has to land on the clipboard.
  record.launcherTakes = false;
  school->open(u"mail"_qs);
  EXPECT_EQ(record.copied, QStringList{u"office@ab.example"_qs});
  ASSERT_EQ(snackbars.count(), 1);
  EXPECT_EQ(snackbars[0][0].toString(), u"E-Mail Adresse kopiert"_qs);

  // In the learner's language, as the app's tables have them.
  static IntlConfig texts;
  IntlLocalizations::init(texts, [] { return u"sl_SI"_qs; });
  IntlLocalizations::setLocale({u"sl"_qs, {}, {}});
  // The same controller now answers in Slovenian, so the text is looked up when the message is
  // sent, not when the page is built.
  school->open(u"mail"_qs);
  ASSERT_EQ(snackbars.count(), 2);
  EXPECT_EQ(snackbars[1][0].toString(), u"E-poštni naslov kopiran"_qs);
}
