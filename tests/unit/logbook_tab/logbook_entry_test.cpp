// The drive editor on a store over the fake back-end, a recorder that never starts and a
// recording navigator: defaults, the linked kilometres, the validators, the lock, saving with
// its limits, parts and milestones, a refused save, deleting, and the route field's choices.

#include "form_parts.h"
#include "gzip_bytes.h"
#include "logbook_entry_controller.h"
#include "logbook_store_fixture.h"
#include "waypoints_field_controller.h"

#include "austrian_location_autocomplete.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace morvik::test {
namespace {

// The writes the back-end received, without the reads.
int writes(const FakeBackend& backend) {
  int count = 0;
  // The comparison counts as 0 or 1, so each request other than a GET adds one.
  for (const RecordedRequest& request : backend.requests()) count += request.method != "GET";
  return count;
}

// Notes each navigation together with the number of writes received by then, which shows whether
// the editor closed before or after the back-end was told. It holds references to the fixture's
// log and back-end, so it must not outlive them.
class RecordingNavigation : public EntryScreenNavigation {
 public:
  explicit RecordingNavigation(QStringList& log, const FakeBackend& backend) : log_(log), backend_(backend) {}
  // Keeps the question the editor hands over. leave() calls it, so useNavigation() has to have run
  // first: calling an empty std::function throws.
  void guardLeave(std::function<QCoro::Task<bool>()> mayLeave) override { mayLeave_ = std::move(mayLeave); }
  void popToFirst() override { log_ << u"popToFirst after "_qs + QString::number(writes(backend_)); }
  void popOne() override { log_ << u"popOne after "_qs + QString::number(writes(backend_)); }
  void push(const QString& page) override { log_ << u"push "_qs + page; }
  // A way out: the guard's question, which the test answers.
  QCoro::Task<bool> leave() { return mayLeave_(); }

 private:
  QStringList& log_;
  const FakeBackend& backend_;
  std::function<QCoro::Task<bool>()> mayLeave_;
};

// A recorder that refuses to start and stays in its initial state. It does keep what restore()
// gives it, so a test can see which route an editor handed over.
class StillRecorder : public DriveRecorder {
 public:
  LogbookTrackingState state() const override { return LogbookTrackingState::initial; }
  const LogbookTrackingResult& result() const override { return result_; }
  void restore(LogbookTrackingResult result) override { result_ = std::move(result); }
  QCoro::Task<bool> startTracking(StopAction) override { co_return false; }
  QCoro::Task<> stopTracking() override { co_return; }
  // Only counts; the result from restore() stays in place.
  QCoro::Task<> reset() override {
    ++resets;
    co_return;
  }
  QCoro::Task<std::optional<QString>> localizedName(LogbookWaypoint) override { co_return std::nullopt; }
  int resets = 0;

 private:
  LogbookTrackingResult result_;
};

// The entries are deliberately not in order of date: "a" of 1 April is the latest. "old" lies at
// the very second of the first inspection trip and "early" one second before it, the two sides of
// the lock's boundary. The second trip has no date yet, and car cB has no name.
constexpr const char* kEditorLogbook = R"({
  "cars": [{"id": "cA", "name": "Golf", "license_plate": "W-1"}, {"id": "cB", "license_plate": "W-2"}],
  "companions": [{"id": "p1", "firstname": "Eva", "surname": "Lind"}, {"id": "p2", "firstname": "Anna", "surname": "Berg"}],
  "entry_weather_conditions": [{"type": "sun", "designation": "Sonnig"}, {"type": "hail", "designation": "Hagel"}],
  "entry_road_conditions": [{"type": "dry", "designation": "Trocken"}],
  "inspection_trips": [{"type": "first", "designation": "Erste", "date": "2026-03-10T10:00:00Z", "total_kilometers": 0},
                       {"type": "second", "designation": "Zweite", "date": null}],
  "entries": [
    {"id": "old", "start_kilometers": 1000, "end_kilometers": 1100, "date": "2026-03-10T10:00:00Z", "car_id": "cA",
     "signature_student": {"id": "s", "url": "/media/signature.png"}},
    {"id": "early", "start_kilometers": 900, "end_kilometers": 950, "date": "2026-03-10T09:59:59Z", "car_id": "cA"},
    {"id": "b", "start_kilometers": 5000, "end_kilometers": 5040, "date": "2026-03-20T10:00:00Z", "car_id": "cB",
     "companion_id": "p2"},
    {"id": "a", "start_kilometers": 1200, "end_kilometers": 1250, "date": "2026-04-01T10:00:00Z", "car_id": "cA",
     "companion_id": "p1", "waypoints": ["Graz"], "weather_conditions": ["sun"], "road_conditions": ["dry"],
     "signature_student": {"id": "s", "url": "/media/signature.png"},
     "signature_companion": {"id": "s", "url": "/media/signature.png"}}
  ],
  "edit_locked_entries": {"allowed": false}
})";

class LogbookEntryTest : public LogbookStoreTest {
 protected:
  // The student has to be in the store before an editor opens, as drafts are kept under the
  // student's id. The wildcard route answers any stored drive with an empty list of data points.
  void SetUp() override {
    LogbookStoreTest::SetUp();
    QFile student(QDir(QStringLiteral(SAMPLE_FIXTURES_DIR)).filePath(u"student.json"_qs));
    ASSERT_TRUE(student.open(QIODevice::ReadOnly));
    backend.addJsonRoute("GET", "/v2/student", 200, student.readAll());
    runTask(store->getV2Student());
    backend.addJsonRoute("GET", "/v2/student/logbook/entry/*/data-points", 200, "[]");
  }

  // Brings an editor up in a fixed order: logbook, entry, draft, navigation, then the events
  // queued so far. Answers that take longer are the test's to wait for. The recorder is shared by
  // the editors of a test, and navigator points at the one opened last.
  std::unique_ptr<LogbookEntryController> open(const QString& entryId, const char* logbook = kEditorLogbook,
                                               const QString& draft = {}) {
    loadLogbook(logbook);
    auto editor = std::make_unique<LogbookEntryController>(*store, recorder);
    editor->setEntry(entryId);
    editor->setDraft(draft);
    auto recording = std::make_unique<RecordingNavigation>(navigation, backend);
    // Taken before the move, since the editor owns the navigation afterwards; the pointer is good
    // only as long as that editor lives.
    navigator = recording.get();
    editor->useNavigation(std::move(recording));
    QCoreApplication::processEvents();
    return editor;
  }

  // Validates against the current time. An error without a text comes out as an empty string, so
  // the number of errors is kept.
  static QStringList messages(const LogbookEntryController& editor) {
    QStringList texts;
    for (const auto& error : editor.form().validate(DateTime::now())) texts << error.text;
    return texts;
  }

  std::shared_ptr<StillRecorder> recorder = std::make_shared<StillRecorder>();
  QStringList navigation;
  RecordingNavigation* navigator = nullptr;
};

TEST_F(LogbookEntryTest, NewDriveStartsFromTheCarsLastDrive) {
  auto editor = open(QString());
  EXPECT_TRUE(editor->isNew());
  EXPECT_EQ(editor->carId(), u"cA"_qs);  // of the latest drive
  EXPECT_EQ(editor->companionId(), u"p1"_qs);
  // The last drive with cA ended at 1250, and the new one starts there.
  EXPECT_EQ(editor->startText(), u"1250"_qs);
  // Changing the car leaves the start as it is, although cB's last drive ended at 5040.
  editor->chooseCar(u"cB"_qs);
  EXPECT_EQ(editor->startText(), u"1250"_qs);
  // A weather the editor has no symbol for is offered all the same.
  EXPECT_EQ(editor->weatherConditions()->count(), 2);
  // Opening a new drive resets the shared recorder at least once.
  EXPECT_GE(recorder->resets, 1);
}

TEST_F(LogbookEntryTest, EmptyLogbookGivesNothingToStartFrom) {
  auto editor = open(QString(), R"({"edit_locked_entries": {}})");
  EXPECT_EQ(editor->carId(), QString());
  EXPECT_EQ(editor->startText(), QString());
  const QStringList texts = messages(*editor);
  // Only the first two messages are compared, as an empty form has more to complain about further
  // down.
  EXPECT_EQ(texts.mid(0, 2), (QStringList{u"Auto angeben"_qs, u"Startkilometer angeben"_qs}));
}

TEST_F(LogbookEntryTest, AnUnknownDriveIsAnError) {
  auto editor = open(u"nope"_qs);
  EXPECT_EQ(editor->error(), u"entry is null"_qs);
}

// Which field is worked out again depends on when the others were edited, so the clock has to move
// on between two edits.
TEST_F(LogbookEntryTest, KilometersRecomputeTheLessRecentlyEditedField) {
  // Every reading of the clock is a millisecond later.
  ScopedDateTimeClock clock([at = qint64(1'780'000'000'000'000)]() mutable { return at += 1000; });
  // Start and end give the distance, 1250 - 1200 = 50; start and distance give the end, 1200 + 30
  // = 1230.
  for (const bool typeEnd : {true, false}) {
    auto fresh = open(QString());
    fresh->startKilometerChanged(u"1200"_qs);
    if (typeEnd) {
      fresh->endKilometerChanged(u"1250"_qs);
      EXPECT_EQ(fresh->distanceText(), u"50"_qs);
    } else {
      fresh->distanceChanged(u"30"_qs);
      EXPECT_EQ(fresh->endText(), u"1230"_qs);
    }
  }
  auto flat = open(QString());
  flat->startKilometerChanged(u"1200"_qs);
  flat->endKilometerChanged(u"1200"_qs);  // 1200 - 1200: the distance keeps its text
  EXPECT_EQ(flat->distanceText(), QString());

  auto stored = open(u"a"_qs);
  EXPECT_EQ(stored->distanceText(), u"50"_qs);
  EXPECT_FALSE(stored->companionSignatureUrl().isEmpty());
  // The stored drive runs from 1200 to 1250. A start of 1210 leaves the end alone and makes the
  // distance 40; a distance of 45 then moves the end, the older of the two, to 1210 + 45 = 1255.
  stored->startKilometerChanged(u"1210"_qs);
  EXPECT_EQ(stored->distanceText(), u"40"_qs);
  stored->distanceChanged(u"45"_qs);
  EXPECT_EQ(stored->endText(), u"1255"_qs);
  // The companion signs the changed drive again; the learner's signature stays.
  EXPECT_EQ(stored->companionSignatureUrl(), QString());
  // A single message: the companion's signature is missing, and the learner's stored one still
  // counts.
  EXPECT_EQ(messages(*stored), QStringList{u"Unterschrift fehlt"_qs});
}

TEST_F(LogbookEntryTest, ValidatorsInScreenOrder) {
  // The distance is tried on both sides of its limit: 999 passes and 1000 is too long. "000" reads
  // as 0 and not as missing. An end equal to the start is refused, and so is an end of 10 without
  // a start.
  const struct {
    const char* start;
    const char* distance;
    const char* end;
    QStringList texts;
  } cases[] = {
      {"000", "0", "", {u"Muss größer als 0 sein"_qs, u"Zu kurze Strecke"_qs, u"Endkilometer angeben"_qs}},
      {"", "999", "10", {u"Startkilometer angeben"_qs, u"Muss größer sein als Startwert"_qs}},
      {"10", "1000", "10", {u"Strecke zu lang"_qs, u"Muss größer sein als Startwert"_qs}},
      {"99999999999999999999", "5", "99999999999999999999",
       {u"Muss größer sein als Startwert"_qs}},  // too long for a whole number: the start passes
  };
  for (const auto& kilometers : cases) {
    auto editor = open(u"a"_qs);
    // Writes the three texts straight into the form. The editor's own setters would work out the
    // linked field again and change the combination under test.
    LogbookEntryForm& form = const_cast<LogbookEntryForm&>(editor->form());
    form.startText = QString::fromLatin1(kilometers.start);
    form.distanceText = QString::fromLatin1(kilometers.distance);
    form.endText = QString::fromLatin1(kilometers.end);
    EXPECT_EQ(messages(*editor), kilometers.texts) << kilometers.start << "/" << kilometers.distance;
  }

  auto future = open(u"a"_qs);
  future->pickDate(2099, 1, 1);
  const auto errors = future->form().validate(DateTime::now());
  // One mistake marks two fields: the date carries the message, the time only the mark, with an
  // empty text.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].text, u"Soll nicht in der Zukunft sein"_qs);
  EXPECT_EQ(errors[1].field, LogbookEntryField::time);
  EXPECT_EQ(errors[1].text, QString());
}

TEST_F(LogbookEntryTest, DrivesBeforeATripAreLocked) {
  // Locked means strictly before the trip, so the same second is still open.
  EXPECT_FALSE(open(u"old"_qs)->locked());  // at the trip's very instant
  auto early = open(u"early"_qs);
  EXPECT_TRUE(early->locked());
  QSignalSpy banners(early.get(), &LogbookEntryController::banner);
  early->showLockBanner();
  ASSERT_EQ(banners.size(), 1);
  // The banner's text is the signal's second argument.
  EXPECT_EQ(banners[0][1].toString(), u"Eintrag gesperrt"_qs);

  QByteArray unlocked(kEditorLogbook);
  unlocked.replace(R"({"allowed": false})", R"({"allowed": true})");
  // The variable hides the method of the same name from its own initializer on, so the call needs
  // this->.
  auto open = this->open(u"early"_qs, unlocked.constData());
  EXPECT_FALSE(open->locked());
  QSignalSpy unlockedBanners(open.get(), &LogbookEntryController::banner);
  open->showLockBanner();
  // The banner also shows for a drive that may be edited for now, with another text.
  EXPECT_EQ(unlockedBanners[0][1].toString(), u"Eintrag temporär entsperrt"_qs);
}

TEST_F(LogbookEntryTest, SavesUpTo500KmWithTheNewSignaturesOnly) {
  backend.addJsonRoute("PATCH", "/v2/student/logbook/entry/a", 200,
                       R"({"id": "a", "date": "2026-04-01T10:00:00Z", "start_kilometers": 1000, "end_kilometers": 1500})");
  auto editor = open(u"a"_qs);
  QSignalSpy banners(editor.get(), &LogbookEntryController::banner);
  const QByteArray signature = QByteArray::fromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
  // 1501 - 1000 = 501 km is one too many, so nothing is sent; 1500 - 1000 = 500 km is the longest
  // drive that goes through.
  editor->startKilometerChanged(u"1000"_qs);
  editor->endKilometerChanged(u"1501"_qs);
  editor->setCompanionSignature(signature);
  editor->save();
  ASSERT_EQ(banners.size(), 1);
  EXPECT_EQ(banners[0][1].toString(), u"Keine Fahrten über 500km"_qs);
  EXPECT_EQ(writes(backend), 0);

  editor->endKilometerChanged(u"1500"_qs);
  // Drawn again, because changing the kilometres takes the companion's signature away and the save
  // would stop at the missing one.
  editor->setCompanionSignature(signature);
  editor->save();
  QTRY_VERIFY_WITH_TIMEOUT(writes(backend) == 1 && !editor->saving(), 5000);
  const QList<FormPart> parts = formParts(backend.requests().back());
  // The learner's signature is already stored and unchanged, so it isn't sent again.
  EXPECT_EQ(partNames(parts), (QStringList{u"body"_qs, u"signature_companion"_qs}));
  EXPECT_FALSE(editor->hasChanges());
  // The editor closes only after the write has arrived, and goes back to the first page.
  EXPECT_EQ(navigation, QStringList{u"popToFirst after 1"_qs});
  EXPECT_EQ(banners.size(), 1);  // no milestone for a changed drive
}

TEST_F(LogbookEntryTest, ARefusedSaveKeepsTheInput) {
  backend.addJsonRoute("PATCH", "/v2/student/logbook/entry/a", 423, R"({"message": "locked"})");
  auto editor = open(u"a"_qs);
  QSignalSpy failures(editor.get(), &LogbookEntryController::failed);
  editor->setWaypoints({u"Graz"_qs, u"Weiz"_qs});
  editor->save();
  QTRY_VERIFY_WITH_TIMEOUT(failures.size() == 1, 5000);
  // The failure travels as a map, which carries the back-end's status along.
  EXPECT_EQ(failures[0][0].toMap()[u"status"_qs].toInt(), 423);
  EXPECT_FALSE(editor->saving());
  EXPECT_TRUE(editor->hasChanges());
  EXPECT_EQ(editor->waypoints(), (QStringList{u"Graz"_qs, u"Weiz"_qs}));
  // Nothing was popped, so the learner is still in the editor with the input.
  EXPECT_TRUE(navigation.isEmpty());
}

// Every way out asks the guard: without changes it lets the editor go at once; with changes the
// prompt decides (a second way out meanwhile stays), "Speichern" only once the drive is saved.
TEST_F(LogbookEntryTest, TheLeavePromptDecidesEveryWayOut) {
  backend.addJsonRoute("PATCH", "/v2/student/logbook/entry/a", 200,
                       R"({"id": "a", "date": "2026-04-01T10:00:00Z", "start_kilometers": 1200, "end_kilometers": 1250})");
  // Asks twice and answers once. The first question stays pending until answerLeave() is called;
  // the second is asked while the prompt is open and gets a no at once. Without the answer,
  // waiting for the first would not end.
  const auto leaves = [&](LogbookEntryController& editor, const char* choice) {
    QCoro::Task<bool> asked = navigator->leave();
    EXPECT_FALSE(runTask(navigator->leave()));  // the prompt is open already
    editor.answerLeave(QString::fromLatin1(choice));
    return runTask(std::move(asked));
  };
  auto untouched = open(u"a"_qs);
  QSignalSpy noPrompt(untouched.get(), &LogbookEntryController::leaveRequested);
  EXPECT_TRUE(runTask(navigator->leave()));
  EXPECT_EQ(noPrompt.size(), 0);

  const struct {
    const char* choice;
    bool leaves;
    int writes;
  } cases[] = {{"stay", false, 0}, {"discard", true, 0}, {"save", true, 1}};
  for (const auto& c : cases) {
    navigation.clear();
    auto editor = open(u"a"_qs);
    QSignalSpy prompts(editor.get(), &LogbookEntryController::leaveRequested);
    editor->setWaypoints({u"Graz"_qs, u"Weiz"_qs});
    // The back-end is shared by the three cases, so each compares with the count before it; only
    // "save" adds a write.
    const int before = writes(backend);
    EXPECT_EQ(leaves(*editor, c.choice), c.leaves) << c.choice;
    ASSERT_EQ(prompts.size(), 1) << c.choice;
    EXPECT_FALSE(prompts[0][0].toBool()) << "no recording runs";
    EXPECT_EQ(writes(backend) - before, c.writes) << c.choice;
    // Gone or saved, the editor asks no more.
    if (c.leaves) {
      EXPECT_TRUE(runTask(navigator->leave())) << c.choice;
    }
  }
  // A save the form refuses keeps the editor.
  auto invalid = open(u"a"_qs);
  invalid->startKilometerChanged(QString());
  // The start is empty, so the save stops at the form, and the pending question is answered with a
  // no instead of being left open.
  EXPECT_FALSE(leaves(*invalid, "save"));
}

TEST_F(LogbookEntryTest, DeletingClosesFirst) {
  backend.addJsonRoute("DELETE", "/v2/student/logbook/entry/b", 200, R"({"id": "b"})");
  auto editor = open(u"b"_qs);
  editor->deleteEntry();
  // The drive is out at once; the kilometres are worked out again when the back-end's answer has
  // come, which ends the deletion before the test does.
  const qsizetype recalculations = kilometers->calls.size();
  // The page is popped before the DELETE has reached the back-end, hence the 0.
  EXPECT_EQ(navigation, QStringList{u"popOne after 0"_qs});
  QTRY_COMPARE_WITH_TIMEOUT(writes(backend), 1, 5000);
  EXPECT_EQ(backend.requests().back().method, "DELETE");
  QTRY_VERIFY_WITH_TIMEOUT(kilometers->calls.size() > recalculations, 5000);
}

// After a refused save a mended field loses its message at once; a field the save did not
// mark gains none while the learner types. The conditions keep the order they were ticked in.
TEST_F(LogbookEntryTest, AMendedFieldLosesItsMessageAndConditionsKeepTheirOrder) {
  auto editor = open(QString());
  // A new drive already has its start, 1250 from the last drive, but neither waypoints nor
  // weather, so only those two of the three are marked.
  editor->save();
  QVariantMap errors = editor->fieldErrors();
  ASSERT_TRUE(errors.contains(u"waypoints"_qs) && errors.contains(u"weather"_qs) && !errors.contains(u"start"_qs));
  editor->setWaypoints({u"Graz"_qs});
  EXPECT_FALSE(editor->fieldErrors().contains(u"waypoints"_qs));
  EXPECT_TRUE(editor->fieldErrors().contains(u"weather"_qs));
  // The start is wrong from here on, yet stays unmarked, as it was fine when the save was tried.
  editor->startKilometerChanged(QString());
  EXPECT_FALSE(editor->fieldErrors().contains(u"start"_qs));

  // Each call flips a key: sun on, hail on, sun off leaves hail alone. Ticking sun once more puts
  // it after hail, although the logbook lists sun first.
  for (const char* key : {"sun", "hail", "sun"}) editor->toggleWeatherKey(QString::fromLatin1(key));
  EXPECT_EQ(editor->weatherKeys(), QStringList{u"hail"_qs});
  EXPECT_FALSE(editor->fieldErrors().contains(u"weather"_qs));
  editor->toggleWeatherKey(u"sun"_qs);
  EXPECT_EQ(editor->weatherKeys(), (QStringList{u"hail"_qs, u"sun"_qs}));
  editor->toggleRoadKey(u"dry"_qs);
  EXPECT_EQ(editor->roadKeys(), QStringList{u"dry"_qs});
  // The changes above left a draft in the shared folder; it goes, so that a later test doesn't
  // find it.
  for (const DriveDraft& draft : drive_drafts::of(drive_drafts::folder(), store->student()->id)) drive_drafts::remove(draft.path);
}

// From its first change the drive is kept for its learner; a save or "Verwerfen" deletes it, an
// editor that goes otherwise leaves it, and an editor opened on it goes on with its form and takes
// over a recording that was running.
TEST_F(LogbookEntryTest, TheDriveIsKeptUntilSavedOrDiscarded) {
  backend.addJsonRoute("PATCH", "/v2/student/logbook/entry/a", 200,
                       R"({"id": "a", "date": "2026-04-01T10:00:00Z", "start_kilometers": 1200, "end_kilometers": 1250})");
  const QString learner = store->student()->id;
  // Reads the folder anew on each call, so it shows what is on disk at that moment and not what an
  // editor believes.
  const auto kept = [&] { return drive_drafts::of(drive_drafts::folder(), learner); };
  // A stored drive's editor loads its route; it goes only once that is in.
  const auto openStored = [&](const QString& draft = {}) {
    // With a draft the entry id is passed empty: the draft itself says which drive it belongs to,
    // which the check of entry() below relies on.
    auto editor = open(draft.isEmpty() ? u"a"_qs : QString(), kEditorLogbook, draft);
    QSignalSpy loaded(editor->routeModel(), &QAbstractItemModel::modelReset);
    if (loaded.isEmpty()) {
      // Runs the event loop until the route's answer resets the model, for five seconds at most.
      EXPECT_TRUE(loaded.wait(5000));
    }
    return editor;
  };
  // Clears what earlier tests may have left, since the counts below start from zero.
  for (const DriveDraft& draft : kept()) drive_drafts::remove(draft.path);

  // Opening a new drive writes nothing; without a change there is no draft to keep.
  auto untouched = open(QString());
  untouched.reset();
  EXPECT_TRUE(kept().empty());

  auto editor = openStored();
  editor->setWaypoints({u"Graz"_qs, u"Weiz"_qs});
  ASSERT_EQ(kept().size(), 1u);
  EXPECT_EQ(kept()[0].entryId, u"a"_qs);
  EXPECT_EQ(kept()[0].form.waypoints, (QStringList{u"Graz"_qs, u"Weiz"_qs}));
  // Destroying the editor neither saves nor discards, so the draft has to stay.
  editor.reset();  // gone without a word (a sign-out, the process's end)
  ASSERT_EQ(kept().size(), 1u);

  auto resumed = openStored(kept()[0].path);
  EXPECT_EQ(resumed->entry(), u"a"_qs);
  EXPECT_TRUE(resumed->hasChanges());
  EXPECT_EQ(resumed->waypoints(), (QStringList{u"Graz"_qs, u"Weiz"_qs}));
  resumed->save();
  QTRY_VERIFY_WITH_TIMEOUT(!resumed->saving() && !resumed->hasChanges(), 5000);
  EXPECT_TRUE(kept().empty());

  auto discarded = openStored();
  discarded->setWaypoints({u"Gleisdorf"_qs});
  // The task waits on the prompt until the next line answers it, and discarding deletes the draft
  // by the time it finishes.
  QCoro::Task<bool> leave = navigator->leave();
  discarded->answerLeave(u"discard"_qs);
  EXPECT_TRUE(runTask(std::move(leave)));
  EXPECT_TRUE(kept().empty());

  // A new drive that was recording when its process ended: the distance is taken over.
  auto recording = DriveDraftFile::create(drive_drafts::folder(), learner, QString());
  // Borrows the defaults of a fresh editor, which is gone again at the end of the statement and,
  // being untouched, leaves no draft of its own.
  LogbookEntryForm form = open(QString())->form();
  form.startText = u"1250"_qs;
  recording->writeForm(form);
  LogbookTrackingResult route;
  route.waypoints = {{true, 47.07, 15.44, 5.0, DateTime::now()}, {false, 47.15, 15.44, 5.0, DateTime::now()}};
  route.distance = 8.9;
  recording->writeRoute(route);
  recording->writeRecording(true);
  const QString path = recording->path();
  // Closes the draft with its recording mark still on, the state in which a process that ended
  // while recording leaves it.
  recording.reset();
  auto taken = open(QString(), kEditorLogbook, path);
  EXPECT_TRUE(taken->isNew());
  EXPECT_EQ(recorder->result().waypoints.size(), 2u);
  EXPECT_TRUE(taken->hasRoute());
  // The recorded 8.9 km become a whole 9, and the end follows from the start: 1250 + 9 = 1259.
  EXPECT_EQ(taken->distanceText(), u"9"_qs);
  EXPECT_EQ(taken->endText(), u"1259"_qs);
  // The mark is off in the file once the editor has taken the recording over, so the same
  // recording isn't taken over again.
  EXPECT_FALSE(drive_drafts::read(path)->recording);
  drive_drafts::remove(path);
}

TEST(LogbookMilestones, FirstCaseThatApplies) {
  // The total already includes the new drive, and what counts is where the drive began. 950 after
  // 60 km began at 890 and is "almostThere"; 950 after 40 km began at 910 and gives nothing. 1000
  // after 10 km just reaches the goal, while 1250 after 30 km began at 1220, too late for
  // "contactSchool".
  const struct {
    double current;
    double length;
    const char* milestone;
  } cases[] = {{1005, 10, "finished"},     {1000, 10, "finished"},     {950, 60, "almostThere"},
               {950, 40, ""},               {900, 50, "almostThere"},   {1250, 60, "contactSchool"},
               {1250, 30, ""},              {500, 20, ""}};
  for (const auto& drive : cases)
    EXPECT_EQ(milestoneAfterNewDrive(drive.current, drive.length), QString::fromLatin1(drive.milestone))
        << drive.current << " " << drive.length;
}

TEST(WaypointsField, SuggestionsFreeTextAndEnter) {
  // The source is shared by the whole program, so the test puts three places of its own there and
  // takes them away again at the end.
  geodata::AustrianLocationAutocomplete::useSource([] { return gzip("Graz\nGratkorn\nWien"); });
  WaypointsFieldController field;
  QSignalSpy edits(&field, &WaypointsFieldController::edited);

  field.setQuery(u"gra"_qs);
  QTRY_COMPARE_WITH_TIMEOUT(field.options(), (QStringList{u"Graz"_qs, u"Gratkorn"_qs}), 5000);
  // The second argument is the place to insert at, with -1 for the end.
  field.submit(u"gra"_qs, -1);  // Enter takes the highlighted suggestion, not the typed text
  EXPECT_EQ(field.waypoints(), QStringList{u"Graz"_qs});

  // No place matches, so the typed text is offered itself: in quotes, each word with a capital,
  // the two inner blanks kept. Choosing it drops the quotes, and position 0 puts it before Graz.
  field.setQuery(u"sankt  pölten"_qs);
  QTRY_COMPARE_WITH_TIMEOUT(field.options(), QStringList{u"\"Sankt  Pölten\""_qs}, 5000);
  field.chooseOption(field.options().front(), 0);
  EXPECT_EQ(field.waypoints(), (QStringList{u"Sankt  Pölten"_qs, u"Graz"_qs}));
  field.chooseOption(u"Graz"_qs, -1);  // a chosen suggestion may repeat a place
  EXPECT_EQ(field.waypoints().size(), 3);

  field.submit(u"  Graz "_qs, -1);  // typed: trimmed, and only when new
  field.submit(u"   "_qs, -1);
  field.submit(u" Weiz "_qs, 1);
  EXPECT_EQ(field.waypoints(), (QStringList{u"Sankt  Pölten"_qs, u"Weiz"_qs, u"Graz"_qs, u"Graz"_qs}));
  // Graz, Sankt  Pölten, the second Graz and Weiz; the repeated and the blank entry changed
  // nothing and were not reported.
  EXPECT_EQ(edits.size(), 4);

  QStringList full;
  for (int i = 0; i < 16; ++i) full << QString::number(i);
  field.setCallerWaypoints(full);
  // Sixteen places are the limit: the seventeenth is dropped without an edit.
  field.submit(u"Extra"_qs, -1);
  EXPECT_EQ(field.waypoints().size(), 16);
  EXPECT_EQ(edits.size(), 4);  // the caller's list is no edit
  geodata::AustrianLocationAutocomplete::useSource({});
}

}  // namespace
}  // namespace morvik::test
