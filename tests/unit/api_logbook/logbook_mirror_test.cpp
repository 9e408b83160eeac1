// The store's copy of the logbook through every write: what the views see at each change
// notification, what the kilometre recalculation saw and when, and what reaches the caller.

#include "logbook_store_fixture.h"

#include "models/v2_logbook_inspection_trip.h"
#include "utils/networking/offline_queue_flusher.h"
#include "utils/networking/request_exception.h"

#include <QElapsedTimer>

#include <functional>

namespace morvik::test {
namespace {

// Holds the plate W-9 that the queued-write test reads back from the mirror, where no server
// answer could have supplied it.
V2LogbookCarPut carBody() {
  V2LogbookCarPut body;
  body.name = QStringLiteral("Polo");
  body.licensePlate = QStringLiteral("W-9");
  return body;
}

V2LogbookCompanionPut companionBody() {
  V2LogbookCompanionPut body;
  body.firstname = QStringLiteral("Ida");
  body.surname = QStringLiteral("Roth");
  return body;
}

// Ends at 130 km, a value no scripted answer repeats, so a mirrored drive that shows the answer's
// figure cannot have taken it from this body.
V2LogbookEntryPut mirroredEntryBody() {
  V2LogbookEntryPut body;
  body.startKilometers = 100.0;
  body.endKilometers = 130.0;
  body.waypoints = {QStringLiteral("Wien"), QStringLiteral("Tulln")};
  return body;
}

using Operation = std::function<QCoro::Task<void>(ApiProvider&)>;

// One row drives both parameterized tests: the method, path, status and answer script the back-end
// and are also what the recorded request and the failure are checked against.
struct WriteCase {
  const char* name;
  Operation run;
  QByteArray method;
  QString path;
  // Serves as the scripted status and the expected failure: 200 means the call returns normally,
  // any other value must come back in the exception.
  int status;
  QByteArray answer;
  QStringList shown;  // the logbook at each notification, as "cars|companions|drives"
  // Each item is the drives seen and the requests received by then, so "e1,e3 after 0" means the
  // recalculation ran before the request went out. An empty list means no recalculation.
  QStringList recalculations;
};

// GoogleTest finds this by argument-dependent lookup and names the row in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const WriteCase& writeCase, std::ostream* out) { *out << writeCase.name; }

// Must match the ids in kLogbook. It is defined above the table because the rows copy it while
// they are initialised, and that runs in order of definition within one source file.
const QString kLoaded = QStringLiteral("c1,c2,c3|p1,p2|e1,e2,e3");

// Most rows expect kLoaded first because the answer's arrival is announced before the mirror
// changes. Edited cars and companions move to the end, while edited drives keep their place. The
// lambdas capture nothing, so their coroutines do not depend on a closure object staying alive.
const WriteCase kWrites[] = {
    {"car_added_at_the_end",
     [](ApiProvider& s) -> QCoro::Task<void> { co_await s.postV2StudentLogbookCar(carBody()); },
     "POST",
     "/v2/student/logbook/car",
     200,
     R"({"id": "c4", "name": "Polo", "license_plate": "W-9"})",
     {kLoaded, "c1,c2,c3,c4|p1,p2|e1,e2,e3"},
     {}},
    {"edited_first_car_moves_to_the_end",
     [](ApiProvider& s) -> QCoro::Task<void> { co_await s.patchV2StudentLogbookCar("c1", carBody()); },
     "PATCH",
     "/v2/student/logbook/car/c1",
     200,
     R"({"id": "c1", "name": "Polo", "license_plate": "W-9"})",
     {kLoaded, "c2,c3,c1|p1,p2|e1,e2,e3"},
     {}},
    {"car_deleted",
     [](ApiProvider& s) -> QCoro::Task<void> { co_await s.deleteV2StudentLogbookCar("c2"); },
     "DELETE",
     "/v2/student/logbook/car/c2",
     200,
     "",
     {kLoaded, "c1,c3|p1,p2|e1,e2,e3"},
     {}},
    {"failed_car_save_changes_nothing",
     [](ApiProvider& s) -> QCoro::Task<void> { co_await s.postV2StudentLogbookCar(carBody()); },
     "POST",
     "/v2/student/logbook/car",
     500,
     R"({"error": "down"})",
     {},
     {}},
    {"companion_added_at_the_end",
     [](ApiProvider& s) -> QCoro::Task<void> { co_await s.postV2StudentLogbookCompanion(companionBody()); },
     "POST",
     "/v2/student/logbook/companion",
     200,
     R"({"id": "p3", "firstname": "Ida", "surname": "Roth"})",
     {kLoaded, "c1,c2,c3|p1,p2,p3|e1,e2,e3"},
     {}},
    {"edited_first_companion_moves_to_the_end",
     [](ApiProvider& s) -> QCoro::Task<void> { co_await s.patchV2StudentLogbookCompanion("p1", companionBody()); },
     "PATCH",
     "/v2/student/logbook/companion/p1",
     200,
     R"({"id": "p1", "firstname": "Ida", "surname": "Roth"})",
     {kLoaded, "c1,c2,c3|p2,p1|e1,e2,e3"},
     {}},
    {"companion_deleted",
     [](ApiProvider& s) -> QCoro::Task<void> { co_await s.deleteV2StudentLogbookCompanion("p1"); },
     "DELETE",
     "/v2/student/logbook/companion/p1",
     200,
     R"({"id": "p1", "firstname": "Eva", "surname": "Lind"})",
     {kLoaded, "c1,c2,c3|p2|e1,e2,e3"},
     {}},
    {"drive_added_and_recalculated",
     [](ApiProvider& s) -> QCoro::Task<void> {
       // The recalculation already sees e4, so the new drive has to be in the list before the
       // kilometres are worked out, and one request has been received by then.
       co_await s.postV2StudentLogbookEntryWithSignatures(mirroredEntryBody(), std::nullopt, std::nullopt);
     },
     "POST",
     "/v2/student/logbook/entry",
     200,
     R"({"id": "e4", "date": "2026-03-04T10:00:00Z"})",
     {kLoaded, "c1,c2,c3|p1,p2|e1,e2,e3,e4"},
     {"e1,e2,e3,e4 after 1"}},
    {"changed_drive_keeps_its_place",
     [](ApiProvider& s) -> QCoro::Task<void> {
       // Both notifications read the same because the description holds ids alone; that the
       // record's content changes is checked in ChangedDriveReplacesItsOldRecordInANewList.
       co_await s.patchV2StudentLogbookEntryWithSignatures("e2", mirroredEntryBody(), std::nullopt, std::nullopt);
     },
     "PATCH",
     "/v2/student/logbook/entry/e2",
     200,
     R"({"id": "e2", "date": "2026-03-02T10:00:00Z"})",
     {kLoaded, kLoaded},
     {"e1,e2,e3 after 1"}},
    {"changed_drive_answered_with_an_unknown_id_is_appended",
     [](ApiProvider& s) -> QCoro::Task<void> {
       // The answer names e7 although e2 was asked for: e2 stays and e7 goes to the end, so the
       // answered id decides which record is replaced.
       co_await s.patchV2StudentLogbookEntryWithSignatures("e2", mirroredEntryBody(), std::nullopt, std::nullopt);
     },
     "PATCH",
     "/v2/student/logbook/entry/e2",
     200,
     R"({"id": "e7", "date": "2026-03-02T10:00:00Z"})",
     {kLoaded, "c1,c2,c3|p1,p2|e1,e2,e3,e7"},
     {"e1,e2,e3,e7 after 1"}},
    {"failed_drive_change_changes_nothing",
     [](ApiProvider& s) -> QCoro::Task<void> {
       // A change waits for its answer, so a refusal leaves nothing to undo and no notification. A
       // deletion differs: it removes the drive first and has to restore it on failure.
       co_await s.patchV2StudentLogbookEntryWithSignatures("e2", mirroredEntryBody(), std::nullopt, std::nullopt);
     },
     "PATCH",
     "/v2/student/logbook/entry/e2",
     423,
     R"({"error": "locked"})",
     {},
     {}},
    // Removed and recalculated before the request goes out, recalculated again on success.
    {"deleted_drive_goes_before_the_answer",
     [](ApiProvider& s) -> QCoro::Task<void> { co_await s.deleteV2StudentLogbookEntry("e2"); },
     "DELETE",
     "/v2/student/logbook/entry/e2",
     200,
     R"({"id": "e2"})",
     {"c1,c2,c3|p1,p2|e1,e3", "c1,c2,c3|p1,p2|e1,e3", "c1,c2,c3|p1,p2|e1,e3"},
     {"e1,e3 after 0", "e1,e3 after 1"}},
    {"failed_drive_deletion_puts_the_drive_back_in_place",
     [](ApiProvider& s) -> QCoro::Task<void> { co_await s.deleteV2StudentLogbookEntry("e2"); },
     "DELETE",
     "/v2/student/logbook/entry/e2",
     500,
     R"({"error": "down"})",
     {"c1,c2,c3|p1,p2|e1,e3", kLoaded},
     {"e1,e3 after 0", "e1,e2,e3 after 1"}},
};

// Adds the table row to the logbook fixture, so each row gets a fresh store and back-end.
class LogbookWrites : public LogbookStoreTest, public ::testing::WithParamInterface<WriteCase> {
 protected:
  // Runs the write; the status of its failure, or 0 when it succeeded.
  int runWrite(const WriteCase& write) {
    backend.addJsonRoute(write.method, write.path, write.status, write.answer);
    try {
      // An exception thrown inside the coroutine comes out of runTask here. Failures other than
      // RequestException are not caught and fail the test.
      runTask(write.run(*store));
    } catch (const net::RequestException& failure) {
      return failure.statusCode();
    }
    return 0;
  }
};

// Checks a row against a loaded mirror: the request sent, the notifications, the recalculations
// and the caller's result.
TEST_P(LogbookWrites, AppliesTheAnswerToTheLoadedLogbook) {
  const WriteCase& write = GetParam();
  // Has to come before the write, and clears what the load recorded. Otherwise the load's GET
  // would count too and "after 1" would read "after 2".
  loadLogbook(kLogbook);

  const int failure = runWrite(write);

  // A row with status 423 must yield 423, and a row with status 200 must yield 0.
  EXPECT_EQ(failure, write.status == 200 ? 0 : write.status);
  // Stops the test on a wrong count, since front() on an empty list is undefined. It also shows
  // that a failed write is not repeated.
  ASSERT_EQ(backend.requests().size(), 1);
  EXPECT_EQ(backend.requests().front().method, write.method);
  EXPECT_EQ(backend.requests().front().path, write.path);
  EXPECT_EQ(shown, write.shown);
  EXPECT_EQ(kilometers->calls, write.recalculations);
  if (failure) {
    // For the failed deletion this also proves that e2 is back between e1 and e3 once the call has
    // ended.
    EXPECT_EQ(describeLogbook(), kLoaded);
  }
}

// Runs the same rows with no logbook loaded, where there is no mirror to change.
TEST_P(LogbookWrites, BeforeTheLogbookIsLoadedOnlySends) {
  const WriteCase& write = GetParam();

  // The result is dropped because the rows that fail run here as well, and the checks below hold
  // for both outcomes.
  runWrite(write);

  ASSERT_EQ(backend.requests().size(), 1);
  EXPECT_EQ(backend.requests().front().path, write.path);
  // Even a successful answer must not create a logbook, which would hold one record and look
  // complete.
  EXPECT_EQ(store->logbook(), nullptr);
  EXPECT_TRUE(kilometers->calls.isEmpty());
}

// The row names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LogbookWrites, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// Registers its route itself instead of calling loadLogbook, which would clear the notifications
// checked here.
TEST_F(LogbookStoreTest, LoadingKeepsItsOwnCopyAndRecalculatesNothing) {
  backend.addJsonRoute("GET", "/v2/student/logbook", 200, kLogbook);

  V2Logbook returned = runTask(store->getV2StudentLogbook());

  // Once when the answer arrives, before it is kept, and once after.
  EXPECT_EQ(shown, QStringList({"none", kLoaded}));
  // Emptying the returned value and still finding three drives in the store proves that the two
  // share no list.
  returned.entries.clear();
  EXPECT_EQ(entryIds(*store->logbook()), "e1,e2,e3");
  // The total of 100 is the server's own figure, kept as it came.
  EXPECT_EQ(store->logbook()->inspectionTrips.front().totalKilometers, 100.0);
  EXPECT_TRUE(kilometers->calls.isEmpty());
}

TEST_F(LogbookStoreTest, ChangedDriveReplacesItsOldRecordInANewList) {
  loadLogbook(kLogbook);
  // The list's storage stands for its identity: a view holding the old list sees a change.
  const V2LogbookEntry* before = store->logbook()->entries.data();
  // A view's logbook stays as it was handed out.
  const std::shared_ptr<const V2Logbook> held = store->logbook();
  backend.addJsonRoute("PATCH", "/v2/student/logbook/entry/e2", 200,
                       R"({"id": "e2", "start_kilometers": 40, "end_kilometers": 75, "date": "2026-03-02T10:00:00Z"})");

  // The body says 130 km, the old record 70 and the answer 75, so finding 75 below shows that the
  // answer is what gets stored and returned.
  const V2LogbookEntry returned =
      runTask(store->patchV2StudentLogbookEntryWithSignatures("e2", mirroredEntryBody(), std::nullopt, std::nullopt));

  const auto& entries = store->logbook()->entries;
  // The logbook held above keeps the old list alive, so the new one cannot land on the same
  // address by reuse and the comparison is reliable.
  EXPECT_NE(entries.data(), before);
  ASSERT_EQ(entryIds(*store->logbook()), "e1,e2,e3");
  EXPECT_EQ(entries[1].endKilometers, 75.0);
  // The held logbook still says 70, so the store must build a new logbook for a change rather than
  // edit the one it handed out.
  EXPECT_EQ(held->entries[1].endKilometers, 70.0);
  EXPECT_EQ(returned.endKilometers, 75.0);
  EXPECT_NE(&returned, &entries[1]);
}

// A write the offline queue keeps shows in the mirror at once and reaches its caller as saved
// for later; a new record stands in under its pending creation's id.
TEST_F(LogbookStoreTest, WritesKeptForLaterShowInTheMirrorAtOnce) {
  loadLogbook(kLogbook);
  ScriptedResponse closed;
  // The connection closes without an HTTP status, which counts as a lost connection and sends the
  // write to the queue.
  closed.failure = ScriptedResponse::Failure::AbruptClose;
  backend.addRoute("*", "/v2/student/logbook/**", closed);
  // Returns true when the write threw and the exception says it was queued. A write that simply
  // succeeds gives false, so it fails the expectation too.
  const auto queuedFailureOf = [](QCoro::Task<void> write) {
    try {
      runTask(std::move(write));
    } catch (const net::RequestException& failure) {
      return failure.queued();
    }
    return false;
  };
  EXPECT_TRUE(queuedFailureOf([](ApiProvider& s) -> QCoro::Task<void> {
    co_await s.patchV2StudentLogbookCar(u"c1"_qs, carBody());
  }(*store)));
  EXPECT_TRUE(queuedFailureOf([](ApiProvider& s) -> QCoro::Task<void> {
    co_await s.deleteV2StudentLogbookCompanion(u"p1"_qs);
  }(*store)));
  EXPECT_TRUE(queuedFailureOf([](ApiProvider& s) -> QCoro::Task<void> {
    co_await s.postV2StudentLogbookCompanion(companionBody());
  }(*store)));
  const QList<net::QueuedRequest> rows = runTask(queue->getQueuedRequests());
  // Stops here on a wrong count because rows[2] is read next. The rows stand in the order of the
  // writes, so the third is the companion's creation.
  ASSERT_EQ(rows.size(), 3);
  const QString standIn = u"offline-"_qs + rows[2].id;
  // The queued writes follow the online rules: c1 moves to the end, p1 disappears and the new
  // companion is appended.
  EXPECT_EQ(describeLogbook(), u"c2,c3,c1|p2,"_qs + standIn + u"|e1,e2,e3"_qs);
  EXPECT_EQ(store->logbook()->cars.back().licensePlate, u"W-9"_qs);
  EXPECT_EQ(store->logbook()->companions.back().firstname, u"Ida"_qs);

  // The stand-in changed again amends its creation; deleted, it withdraws it: nothing is sent.
  backend.clearRequests();
  V2LogbookCompanionPut renamed = companionBody();
  renamed.firstname = u"Irma"_qs;
  // Returns without throwing, unlike the writes above, because amending the waiting creation
  // settles the change at once.
  runTask(store->patchV2StudentLogbookCompanion(standIn, renamed));
  // The creation is still the third row, so its body was replaced in place and no fourth request
  // was queued.
  EXPECT_EQ(std::get<net::Json>(runTask(queue->getQueuedRequests())[2].request.body)["firstname"], "Irma");
  runTask(store->deleteV2StudentLogbookCompanion(standIn));
  EXPECT_EQ(runTask(queue->getQueuedRequests()).size(), 2);
  EXPECT_EQ(describeLogbook(), u"c2,c3,c1|p2|e1,e2,e3"_qs);
  EXPECT_TRUE(backend.requests().isEmpty());
}

// The replay of a creation brings the server's record in place of its stand-in; a write given
// up has the server's logbook loaded again.
TEST_F(LogbookStoreTest, ReplaysSettleStandInsAndAGivenUpWriteReloads) {
  loadLogbook(kLogbook);
  ScriptedResponse closed;
  closed.failure = ScriptedResponse::Failure::AbruptClose;
  backend.addRoute("POST", "/v2/student/logbook/car", closed);
  EXPECT_THROW(runTask(store->postV2StudentLogbookCar(carBody())), net::RequestException);
  const net::QueuedRequest creation = runTask(queue->getQueuedRequests()).front();
  EXPECT_EQ(describeLogbook(), u"c1,c2,c3,offline-"_qs + creation.id + u"|p1,p2|e1,e2,e3"_qs);

  net::ReplayOutcome delivered{creation, net::HttpResponse{200, {}, R"({"id": "c9", "license_plate": "W-9"})"}, {}};
  store->applyReplayOutcome(delivered);
  EXPECT_EQ(describeLogbook(), u"c1,c2,c3,c9|p1,p2|e1,e2,e3"_qs);

  backend.clearRequests();
  // The route must exist before the outcome is applied, as that starts the reload. This logbook
  // lacks c9, so seeing kLoaded again proves the mirror was replaced.
  backend.addJsonRoute("GET", "/v2/student/logbook", 200, kLogbook);
  net::ReplayOutcome stale{creation, std::nullopt, net::UndeliveredWrite::Reason::stale};
  stale.queued.request = net::HttpRequest("PATCH", url(u"v2/student/logbook/car/c2"_qs));
  store->applyReplayOutcome(stale);
  // applyReplayOutcome returns before the reload is done, so the loop below runs the event loop
  // for up to five seconds. On a timeout the last expectation fails.
  QElapsedTimer timer;
  timer.start();
  while (describeLogbook() != kLoaded && timer.elapsed() < 5000) QCoreApplication::processEvents();
  EXPECT_EQ(describeLogbook(), kLoaded);
}

}  // namespace
}  // namespace morvik::test
