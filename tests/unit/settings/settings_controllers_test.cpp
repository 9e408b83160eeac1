/*
 * Runs the controllers of the settings list, the user page, the own QR code and the vote against a
 * store with scripted answers. Each test loads a learner where it needs one, calls the controller
 * as the page would, and then compares its properties and signals with the requests the back-end
 * got and the outside effects kept in the fixture's record. Work that sends a request ends later,
 * so these tests wait for the controller's busy flag to drop before they look at the outcome.
 */
#include "settings_fixture.h"

#include "own_qr_code_controller.h"
#include "profile_controller.h"
#include "settings_options_controller.h"
#include "voting_controller.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

class SettingsControllersTest : public SettingsTest {
 protected:
  // Both method and path must match exactly, so other requests made by the fixture or the store do
  // not disturb the count.
  int requestsOf(const QByteArray& method, const QString& path) const {
    int count = 0;
    for (const RecordedRequest& request : backend.requests())
      if (request.method == method && request.path == path) ++count;
    return count;
  }
};

}  // namespace

TEST_F(SettingsControllersTest, TheListShowsItsRowsNameAndFooterAndAnErrorWithoutLearner) {
  SettingsOptionsController empty(*store);
  EXPECT_EQ(empty.error(), u"student is null"_qs);
  EXPECT_EQ(empty.rows()->rowCount(), 0);

  loadStudent(text(studentJson({{"firstname", "max"}, {"surname", "MUSTER"}, {"driving_school", {{"name", "Adler"}}}})));
  // The fixture's effect hands out this member, and a value in it brings the debug row into the
  // list.
  debugLicense = u"ABCD-EFGH-IJKL-MNOP"_qs;
  SettingsOptionsController list(*store);
  QAbstractItemModelTester tester(list.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  // The learner alone is not enough: the error now names the language. It clears once the
  // languages are loaded, without a new controller.
  EXPECT_EQ(list.error(), u"language is null"_qs);
  loadLanguages({"de"});
  EXPECT_EQ(list.error(), QString());
  EXPECT_EQ(list.name(), u"Max Muster"_qs);
  EXPECT_TRUE(list.rows()->keys().contains(u"debug"_qs));
  // The sign-out is the last row and stands outside the card that holds the first one.
  const QModelIndex logout = list.rows()->index(list.rows()->rowCount() - 1);
  EXPECT_EQ(logout.data(SettingsRowModel::KeyRole).toString(), u"logout"_qs);
  EXPECT_EQ(logout.data(SettingsRowModel::LabelRole).toString(), u"Abmelden"_qs);
  EXPECT_FALSE(logout.data(SettingsRowModel::OnCardRole).toBool());
  EXPECT_TRUE(list.rows()->index(0).data(SettingsRowModel::OnCardRole).toBool());

  list.fillFooter();
  EXPECT_EQ(list.footer(), u"Version: 1.2.3\nBuild: 45\nFahrschule Adler"_qs);
  // Another school in the store must not change a footer that has been filled already.
  loadStudent(text(studentJson({{"driving_school", {{"name", "Andere"}}}})));
  list.fillFooter();
  EXPECT_EQ(list.footer(), u"Version: 1.2.3\nBuild: 45\nFahrschule Adler"_qs);  // read once
}

TEST_F(SettingsControllersTest, AContactMailNobodyTakesCopiesTheAddress) {
  loadStudent(text(studentJson()));
  SettingsOptionsController list(*store);
  QSignalSpy snackbars(&list, &SettingsOptionsController::snackbarRequested);
  list.contact();
  ASSERT_EQ(record.opened.size(), 1);
  EXPECT_TRUE(record.opened[0].toString().startsWith(u"mailto:kontakt@nuvra.example?subject="_qs));
  EXPECT_TRUE(record.copied.isEmpty());
  EXPECT_EQ(snackbars.count(), 0);

  // With the launcher refusing, the same call falls back to the clipboard and says so. The first
  // call left both untouched.
  record.launcherTakes = false;
  list.contact();
  EXPECT_EQ(record.copied, QStringList{u"kontakt@nuvra.example"_qs});
  ASSERT_EQ(snackbars.count(), 1);
  EXPECT_EQ(snackbars[0][0].toString(), u"Mail kopiert"_qs);

  // A privacy page that does not open is only a warning.
  list.openPrivacy();
  EXPECT_EQ(record.opened.last(), QUrl(u"https://www.nuvra.example/datenschutz"_qs));
  // Still the one address copied by contact(): the privacy page has no such fallback, although the
  // launcher refuses here too.
  EXPECT_EQ(record.copied.size(), 1);
}

TEST_F(SettingsControllersTest, TheUserPageShowsTheStoredNameAndTheTicketCard) {
  loadStudent(text(studentJson({{"firstname", "max"}, {"surname", "MUSTER"}, {"driving_school", {{"name", "Adler"}}}})));
  ProfileController profile(*store);
  // The visible name keeps the stored spelling, and only the avatar's name is capitalised.
  EXPECT_EQ(profile.name(), u"max MUSTER"_qs);
  EXPECT_EQ(profile.avatarName(), u"Max Muster"_qs);
  EXPECT_EQ(profile.schoolName(), u"Adler"_qs);
  // Empty until the catalogs are loaded further down.
  EXPECT_EQ(profile.modules(), QString());

  // The models come as 3, 1, 2. The card keeps that order and skips model 1, which gives "GW, B";
  // sorting by id or by text would put B first.
  answer("GET", u"/v2/student/question/catalogs"_qs,
         text({{{"id", 1},
                {"exam_models",
                 {{{"id", 3}, {"abbreviations", {{"de", "GW"}}}},
                  {{"id", 1}, {"abbreviations", ordered_json::object()}},
                  {{"id", 2}, {"abbreviations", {{"de", "B"}}}}}}}}));
  run(store->getV2StudentQuestionCatalogs());
  EXPECT_EQ(profile.modules(), u"GW, B"_qs);  // the engine's order, none without abbreviation
}

// The list shows the writes that wait, online or not; the sign-out's "Warten" sends them.
TEST_F(SettingsControllersTest, TheWaitingWritesAreShownAndSentOnRequest) {
  loadStudent(text(studentJson()));
  SettingsOptionsController list(*store);
  QSignalSpy changed(&list, &SettingsOptionsController::pendingWritesChanged);
  EXPECT_EQ(list.pendingWrites(), 0);
  // The same status object was handed to the effects in SetUp, so a change made here reaches the
  // controller, which passes it on as one signal.
  offlineStatus->setPendingWrites(3);
  EXPECT_EQ(list.pendingWrites(), 3);
  EXPECT_EQ(changed.count(), 1);
  list.sendPendingWrites();
  EXPECT_EQ(record.events, QStringList{u"send pending"_qs});
}

TEST_F(SettingsControllersTest, TheAccountIsDeletedThenTheLearnerSignedOut) {
  loadStudent(text(studentJson()));
  ProfileController profile(*store);
  QSignalSpy failed(&profile, &ActionController::failed);
  // The delay keeps the first deletion running while the second call comes in. With an instant
  // answer the guard might not be put to the test.
  answerSlowly("DELETE", u"/user"_qs, 200, "{}");
  profile.deleteAccount();
  profile.deleteAccount();  // a second "Weiter" while the first runs
  EXPECT_TRUE(profile.deleting());
  waitUntil([&] { return !profile.deleting(); });
  EXPECT_EQ(requestsOf("DELETE", u"/user"_qs), 1);
  // Already recorded when deleting() drops, so the busy flag covers the sign-out as well as the
  // request.
  EXPECT_EQ(record.events, QStringList{u"logout"_qs});
  EXPECT_EQ(failed.count(), 0);
}

TEST_F(SettingsControllersTest, ARefusedDeletionKeepsTheLearnerSignedIn) {
  loadStudent(text(studentJson()));
  ProfileController profile(*store);
  QSignalSpy failed(&profile, &ActionController::failed);
  QSignalSpy deletionFailed(&profile, &ProfileController::deletionFailed);
  answer("DELETE", u"/user"_qs, "{\"message\":\"nope\"}", 500);
  profile.deleteAccount();
  waitUntil([&] { return !profile.deleting(); });
  // A refusal is reported twice, by the page's own signal and by the general one of
  // ActionController, while the sign-out is not run and the learner stays in the store.
  EXPECT_EQ(deletionFailed.count(), 1);
  ASSERT_EQ(failed.count(), 1);
  EXPECT_TRUE(record.events.isEmpty());
  EXPECT_TRUE(store->student().has_value());
}

TEST_F(SettingsControllersTest, TheOwnQrCodeIsComputedOnceAndOnlyTheTilePrefersTheServersCode) {
  {
    // The inner block destroys the controller, and that is what gives back the window flags. They
    // are set and released even when there is no learner and thus no code.
    OwnQrCodeController nobody(*store);
    nobody.componentComplete();
    EXPECT_FALSE(nobody.hasCode());
  }
  EXPECT_EQ(record.events, (QStringList{u"secure"_qs, u"brightness 1"_qs, u"not secure"_qs, u"brightness reset"_qs}));
  // Cleared so that the last check sees only what the page and the tile do.
  record.events.clear();

  loadStudent(text(studentJson({{"id", "s1"}, {"identification_qr_code", "SERVER-CODE"}})));
  OwnQrCodeController page(*store);
  page.componentComplete();
  // Computed from the id "s1" and the fixture's key, although the learner carries a code from the
  // server.
  EXPECT_EQ(page.code(), u"NUVRA_vnw=_ID"_qs);
  OwnQrCodeController tile(*store);
  // Set before componentComplete(), as QML does with a property written in the markup, because the
  // code is chosen there.
  tile.setProperty("tile", true);
  tile.componentComplete();
  EXPECT_EQ(tile.code(), u"SERVER-CODE"_qs);

  loadStudent(text(studentJson({{"id", "other"}})));
  EXPECT_EQ(page.code(), u"NUVRA_vnw=_ID"_qs);  // kept while the view stays
  // No release is recorded either, since the page still exists at this point.
  EXPECT_EQ(record.events, (QStringList{u"secure"_qs, u"brightness 1"_qs}));  // the tile holds no flags
}

TEST_F(SettingsControllersTest, AVoteSendsTheMarksAndTheMomentAndResetsOnlyAfterSuccess) {
  // The fixed moment has an offset of two hours, so 14:30 here must appear as 12:30 UTC in the
  // request's body.
  const ScopedDateTimeClock clock(DateTime::parse(u"2026-06-15T14:30:00+02:00"_qs)->microsecondsSinceEpoch());
  VotingController voting(*store);
  EXPECT_FALSE(voting.canSend());
  voting.flip(1);
  // Answer 0 is flipped twice and ends unmarked; 1 and 3 stay marked.
  voting.flip(0);
  voting.flip(0);
  voting.flip(3);
  EXPECT_EQ(voting.selection(), (QList<bool>{false, true, false, true}));
  QSignalSpy snackbars(&voting, &VotingController::snackbarRequested);

  // A failed vote keeps the marks, so the learner can send it again without choosing anew.
  answer("POST", u"/v2/student/vote"_qs, "{}", 500);
  voting.send();
  EXPECT_TRUE(voting.sending());
  voting.flip(2);  // ignored while sending
  waitUntil([&] { return !voting.sending(); });
  EXPECT_EQ(voting.selection(), (QList<bool>{false, true, false, true}));
  ASSERT_EQ(snackbars.count(), 1);
  EXPECT_EQ(snackbars[0][0].toString(), u"Konnte Antwort nicht senden"_qs);

  answer("POST", u"/v2/student/vote"_qs, "{}", 200);
  voting.send();
  waitUntil([&] { return !voting.sending(); });
  EXPECT_EQ(voting.selection(), (QList<bool>{false, false, false, false}));
  EXPECT_FALSE(voting.canSend());
  // Index 1, because the spy still holds the failure's message at index 0.
  EXPECT_EQ(snackbars[1][0].toString(), u"Deine Antwort wurde gesendet!"_qs);
  const QJsonObject body = QJsonDocument::fromJson(lastBody("POST")).object();
  // The body carries the marks as they were on sending, although the selection has been reset by
  // now.
  EXPECT_EQ(body.value(u"answers_selection"_qs).toArray(), (QJsonArray{false, true, false, true}));
  EXPECT_EQ(body.value(u"date"_qs).toString(), u"2026-06-15T12:30:00.000Z"_qs);

  voting.send();  // nothing marked: nothing sent
  EXPECT_FALSE(voting.sending());
}
