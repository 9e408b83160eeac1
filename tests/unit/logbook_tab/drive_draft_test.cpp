// A drive kept on disk: what is written reads back (also after the process was killed while
// writing, in a child process), a record cut short ends the reading without losing what came
// before, the file is the user's alone, and the disk is synced at most every five seconds.

#include "drive_draft.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace morvik::test {
namespace {

// Set only for the child process; where it is missing, the child's test skips itself in a normal
// run.
constexpr const char* kChildFolder = "MORVIK_DRIVE_DRAFT_CHILD_FOLDER";

// Leaves companionId and distanceEdited unset on purpose, so the reading test can tell a missing
// value from an empty one. The drawing has a byte beyond ASCII and an explicit length of 10.
LogbookEntryForm sampleForm() {
  LogbookEntryForm form;
  form.carId = u"cA"_qs;
  form.dateTime = DateTime::fromMicrosecondsSinceEpoch(1'797'498'000'000'000, false);
  form.startText = u"1250"_qs;
  form.distanceText = u"12"_qs;
  form.endText = u"1262"_qs;
  form.startEdited = form.dateTime;
  form.waypoints = {u"Graz"_qs, u"Weiz"_qs};
  form.weatherKeys = {u"sun"_qs};
  form.storedCompanionSignature = true;
  form.newStudentSignature = QByteArray("\x89PNG drawn", 10);
  return form;
}

// Points lie 0.001 degrees of latitude apart, about 111 m, hence 0.111 km a step: five points give
// 0.444 km. Only odd points carry an accuracy. A shorter route is the exact beginning of a longer
// one, so sampleRoute(5) continues sampleRoute(3).
LogbookTrackingResult sampleRoute(int points) {
  LogbookTrackingResult route;
  for (int i = 0; i < points; ++i)
    route.waypoints.push_back({i == 0, 47.07 + i * 0.001, 15.44, i % 2 ? std::optional(8.0) : std::nullopt,
                               DateTime::fromMicrosecondsSinceEpoch(1'797'498'000'000'000 + i * 1'000'000, false)});
  route.distance = 0.111 * (points - 1);
  return route;
}

// What the child process writes before it is killed.
void writeAndKeepWriting(const QString& folder) {
  auto draft = DriveDraftFile::create(folder, u"learner-1"_qs, QString());
  LogbookTrackingResult route = sampleRoute(40);
  draft->writeForm(sampleForm());
  draft->writeRoute(route);
  draft->writeRecording(true);
}

TEST(DriveDraftChild, WritesThenIsKilled) {
  const QString folder = qEnvironmentVariable(kChildFolder);
  if (folder.isEmpty()) GTEST_SKIP() << "the child of DriveDraft.SurvivesTheProcessBeingKilled";
  writeAndKeepWriting(folder);
  std::raise(SIGKILL);  // no destructor, no last sync
}

TEST(DriveDraft, SurvivesTheProcessBeingKilled) {
  QTemporaryDir home;
  // Only names the folder; nothing in the test makes it, so DriveDraftFile::create has to.
  const QString folder = home.filePath(u"drives"_qs);
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kChildFolder), folder);
  child.setProcessEnvironment(environment);
  // Runs this same test program again, with the filter letting only the child's test through.
  child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=DriveDraftChild.*"_qs});
  ASSERT_TRUE(child.waitForFinished(60000));
  // SIGKILL shows up as a crash exit; a normal exit would mean the child skipped or got past the
  // kill.
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

  const std::vector<DriveDraft> kept = drive_drafts::of(folder, u"learner-1"_qs);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].recording);
  EXPECT_EQ(kept[0].route.waypoints.size(), 40u);
  EXPECT_EQ(kept[0].form.waypoints, (QStringList{u"Graz"_qs, u"Weiz"_qs}));
  EXPECT_TRUE(drive_drafts::of(folder, u"someone else"_qs).empty());
}

TEST(DriveDraft, ReadsBackWhatWasWrittenAndWhatCameBeforeACutRecord) {
  QTemporaryDir home;
  const QString folder = home.filePath(u"drives"_qs);
  int syncs = 0;
  qint64 nowMs = 0;
  // The clock and the sync are handed in, both by reference to the locals above, so five seconds
  // pass by setting nowMs and each sync is counted.
  auto draft = DriveDraftFile::create(folder, u"learner-1"_qs, u"e7"_qs,
                                      {[&] { return nowMs; }, [&](int) { ++syncs; }});
  ASSERT_TRUE(draft);
  const QString path = draft->path();
  const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                      QFile::ExeOther;
  // The file may not be executable even for its owner. The folder's check leaves the owner's bit
  // out, because a folder can't be entered without it.
  EXPECT_EQ(QFileInfo(path).permissions() & (others | QFile::ExeOwner), 0);
  EXPECT_EQ(QFileInfo(folder).permissions() & others, 0);
  EXPECT_EQ(syncs, 1);  // the header, at once

  LogbookEntryForm form = sampleForm();
  draft->writeForm(form);
  LogbookTrackingResult route = sampleRoute(3);
  draft->writeRoute(route);
  nowMs = 4999;
  route = sampleRoute(5);
  draft->writeRoute(route);  // only the two new points
  EXPECT_EQ(syncs, 1);  // within five seconds of the last
  nowMs = 5000;
  // The header was synced at 0 ms: 4999 ms is still too early, and exactly 5000 ms is enough.
  draft->writeRecording(true);
  EXPECT_EQ(syncs, 2);
  form.newStudentSignature.reset();  // the drawing taken back
  form.endText = u"1263"_qs;
  draft->writeForm(form);

  // Read while the draft is still open, so a write has to reach the file without a close or a
  // sync.
  std::optional<DriveDraft> read = drive_drafts::read(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->learnerId, u"learner-1"_qs);
  EXPECT_EQ(read->entryId, u"e7"_qs);
  EXPECT_EQ(read->form.carId, std::optional(u"cA"_qs));
  EXPECT_EQ(read->form.companionId, std::nullopt);
  EXPECT_EQ(read->form.dateTime, form.dateTime);
  EXPECT_EQ(read->form.endText, u"1263"_qs);
  EXPECT_EQ(read->form.startEdited, form.startEdited);
  EXPECT_EQ(read->form.distanceEdited, std::nullopt);
  EXPECT_EQ(read->form.weatherKeys, QStringList{u"sun"_qs});
  EXPECT_TRUE(read->form.storedCompanionSignature);
  EXPECT_FALSE(read->form.newStudentSignature);
  EXPECT_TRUE(read->recording);
  ASSERT_EQ(read->route.waypoints.size(), 5u);
  EXPECT_TRUE(read->route.waypoints[0].start);
  EXPECT_EQ(read->route.waypoints[1].accuracy, std::optional(8.0));
  EXPECT_EQ(read->route.waypoints[2].accuracy, std::nullopt);
  EXPECT_EQ(read->route.waypoints[4].time, route.waypoints[4].time);
  EXPECT_DOUBLE_EQ(read->route.distance, route.distance);

  // The last record (the drawing taken back) cut short: what came before it holds.
  draft.reset();
  QFile file(path);
  // Three bytes less leave the last record incomplete. The changed end text came from the same
  // writeForm() call but survives, as it is a record of its own, and the drawing is back because
  // its removal is what got lost.
  ASSERT_TRUE(file.resize(file.size() - 3));
  read = drive_drafts::read(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->form.endText, u"1263"_qs);
  EXPECT_EQ(read->form.newStudentSignature, sampleForm().newStudentSignature);
  EXPECT_EQ(read->route.waypoints.size(), 5u);

  drive_drafts::remove(path);
  EXPECT_TRUE(drive_drafts::of(folder, u"learner-1"_qs).empty());
}

}  // namespace
}  // namespace morvik::test
