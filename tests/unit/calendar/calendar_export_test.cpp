/*
 * Covers the link that CalendarExportController builds from a configured base and the learner's
 * ticket code, and what copying it or asking for a help page does. The tests load a learner into
 * the fixture's store before or after making a controller on it, as the controller follows later
 * changes. Copies and page openings end up in the fixture's record, where the tests read them back
 * in call order.
 */
#include "settings_fixture.h"

#include "calendar_export_controller.h"

#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

class CalendarExportTest : public SettingsTest {
 protected:
  std::unique_ptr<CalendarExportController> dialog(QString base) {
    return std::make_unique<CalendarExportController>(
        *store, [base] { return base; },
        CalendarHelpPages{u"https://help.example/google"_qs, u"https://help.example/apple"_qs,
                          u"https://help.example/outlook"_qs});
  }
};

}  // namespace

TEST_F(CalendarExportTest, TheLinkIsTheBaseAsConfiguredThenTheTicketCode) {
  loadStudent(text(studentJson({{"ticket", {{"code", "AB12-CD34"}}}})));
  EXPECT_EQ(dialog(u"https://api.example"_qs)->link(), u"https://api.example/calendar/AB12-CD34"_qs);
  // No slash is added or removed.
  EXPECT_EQ(dialog(u"https://api.example/"_qs)->link(), u"https://api.example//calendar/AB12-CD34"_qs);
}

TEST_F(CalendarExportTest, WithoutTicketTheLinkEndsAtCalendar) {
  loadStudent(text(studentJson()));
  const auto page = dialog(u"https://api.example"_qs);
  EXPECT_TRUE(page->hasStudent());
  // Without a code the last path segment is empty, but the slash before it stays.
  EXPECT_EQ(page->link(), u"https://api.example/calendar/"_qs);
}

TEST_F(CalendarExportTest, WithoutLearnerNothingIsShownOrCopied) {
  const auto page = dialog(u"https://api.example"_qs);
  EXPECT_FALSE(page->hasStudent());
  page->copyLink();
  EXPECT_TRUE(record.copied.isEmpty());
}

TEST_F(CalendarExportTest, TheLinkFollowsTheStore) {
  const auto page = dialog(u"https://api.example"_qs);
  QSignalSpy changed(page.get(), &CalendarExportController::changed);
  loadStudent(text(studentJson({{"ticket", {{"code", "NEW1"}}}})));
  // The spy has to exist before the load; how often a single load signals is left open.
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(page->link(), u"https://api.example/calendar/NEW1"_qs);
}

TEST_F(CalendarExportTest, CopyPutsTheLinkOnTheClipboardAndHelpOpensEachPage) {
  loadStudent(text(studentJson({{"ticket", {{"code", "AB12"}}}})));
  const auto page = dialog(u"https://api.example"_qs);
  page->copyLink();
  page->copyLink();
  EXPECT_EQ(record.copied, QStringList({u"https://api.example/calendar/AB12"_qs, u"https://api.example/calendar/AB12"_qs}));
  for (const char* vendor : {"google", "apple", "outlook"}) page->openHelp(QString::fromLatin1(vendor));
  record.launcherTakes = false;
  page->openHelp(u"google"_qs);  // a page that does not open is not looked at
  // Four entries, as the attempt that the launcher turns down is recorded too.
  EXPECT_EQ(record.opened, QList<QUrl>({QUrl(u"https://help.example/google"_qs), QUrl(u"https://help.example/apple"_qs),
                                        QUrl(u"https://help.example/outlook"_qs), QUrl(u"https://help.example/google"_qs)}));
}
