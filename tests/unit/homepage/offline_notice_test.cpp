// The home page's offline notice: when it shows, what it says of a write that will never
// arrive, and that "Verwerfen" discards that write.

#include "intl_config.h"
#include "intl_localizations.h"
#include "offline_notice_controller.h"
#include "run_task.h"
#include "undelivered_write_text.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

class OfflineNoticeTest : public ::testing::Test {
 protected:
  // The expected texts below are German with dates such as 17.12.2026, so the locale has to be set
  // before a test builds its first text.
  void SetUp() override {
    static IntlConfig config;
    IntlLocalizations::init(config, [] { return u"de_AT"_qs; });
  }

  // Every write made here gets the id "id-1" and the time 09:40 UTC, which the expected texts show
  // as 10:40, one hour ahead in December. A test that needs two writes must change one id itself.
  // The status stays 0 where the reason comes without a server answer.
  static net::UndeliveredWrite write(const char* method, const char* path, net::UndeliveredWrite::Reason reason,
                                     int status = 0) {
    return {u"id-1"_qs, method, QUrl(u"http://127.0.0.1:8080"_qs + QString::fromLatin1(path)), QString(),
            QDateTime(QDate(2026, 12, 17), QTime(9, 40), Qt::UTC), reason, status};
  }
};

// The path picks the noun and the reason picks the tail. A refusal shows its HTTP status, while
// the 409 of a stale write stays out of the text. A path without a noun of its own, here
// "something-new", falls back to "Änderung", and an unreadable write has neither path nor time, so
// its text names no date.
TEST_F(OfflineNoticeTest, AWriteThatWillNeverArriveIsNamedWithWhatWhenAndWhy) {
  using Reason = net::UndeliveredWrite::Reason;
  const struct {
    net::UndeliveredWrite write;
    const char16_t* text;
  } cases[] = {
      {write("PATCH", "/v2/student/goal", Reason::stale, 409),
       u"Lernziel vom 17.12.2026 10:40 nicht übernommen: Auf dem Server gibt es einen neueren Stand"},
      {write("POST", "/v2/student/logbook/car", Reason::refused, 422),
       u"Auto vom 17.12.2026 10:40 nicht übernommen: vom Server abgelehnt (422)"},
      {write("POST", "/v2/student/question/answers", Reason::expired),
       u"Antworten vom 17.12.2026 10:40 nicht übernommen: 7 Tage lang nicht gesendet"},
      {write("POST", "/v2/exam-computer/question-answer", Reason::noAccess),
       u"Prüfung vom 17.12.2026 10:40 nicht übernommen: Der Zugangscode der Station fehlt"},
      {write("DELETE", "/v2/student/logbook/companion/p1", Reason::refused, 404),
       u"Begleiter vom 17.12.2026 10:40 nicht übernommen: vom Server abgelehnt (404)"},
      {write("PUT", "/v2/student/something-new", Reason::refused, 400),
       u"Änderung vom 17.12.2026 10:40 nicht übernommen: vom Server abgelehnt (400)"},
      {net::UndeliveredWrite{u"lost"_qs, {}, {}, {}, {}, Reason::unreadable, 0},
       u"Ausstehende Änderungen nicht übernommen: konnten nicht gelesen werden"},
  };
  for (const auto& c : cases) EXPECT_EQ(undeliveredWriteText(c.write), QString::fromUtf16(c.text));
}

TEST_F(OfflineNoticeTest, ShowsWhileOfflineOrWhileAWriteWillNeverArriveAndDiscardsItOnRequest) {
  auto status = std::make_shared<net::OfflineStatus>();
  QStringList discarded;
  // A QCoro task starts running when called and this one never suspends, so the id is in the list
  // as soon as discardUndelivered() returns.
  OfflineNoticeController notice(status, [&discarded](QString id) -> QCoro::Task<> {
    discarded << id;
    co_return;
  });
  QSignalSpy changed(&notice, &OfflineNoticeController::changed);
  EXPECT_FALSE(notice.shown());

  status->noteNoAnswer();
  EXPECT_TRUE(notice.shown());
  EXPECT_TRUE(notice.undelivered().isEmpty());
  status->noteAnswer();
  EXPECT_FALSE(notice.shown());

  net::UndeliveredWrite second = write("POST", "/v2/student/feedback", net::UndeliveredWrite::Reason::refused, 400);
  second.id = u"id-2"_qs;
  // The writes arrive while the status is online again, so it is they alone that bring the notice
  // back.
  status->setUndeliveredWrites({write("PATCH", "/v2/student/goal", net::UndeliveredWrite::Reason::stale, 409), second});
  EXPECT_TRUE(notice.shown());
  EXPECT_FALSE(notice.offline());
  EXPECT_TRUE(notice.undelivered().startsWith(u"Lernziel"_qs));
  notice.discardUndelivered();
  // Two writes wait, but one request discards only the one whose text is showing, the first.
  EXPECT_EQ(discarded, QStringList{u"id-1"_qs});
  // Going offline, coming back and receiving the writes each change the notice, which makes at
  // least three signals.
  EXPECT_GE(changed.count(), 3);
}

}  // namespace
