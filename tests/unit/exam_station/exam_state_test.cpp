// The station's exam state: the marker decides the mode, the stored token and verifier load,
// the saves of the screens' events, and the admin password kept only as a verifier.

#include "../storage/preference_fixture.h"

#include "provider/exam.h"
#include "provider/exam_password.h"

#include <QDir>
#include <QFile>

namespace morvik::test {
namespace {

using storage::Preferences::examActivated;
using storage::Preferences::examCode;
using storage::Preferences::examPassword;

// Gives each test its own data folder on top of the preference store of the base fixture. The
// state of Exam is reached without an object and outlives a test, so TearDown() has to reset it.
class ExamStateTest : public PreferenceTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dataHome.isValid());
    previousDataHome = qgetenv("XDG_DATA_HOME");
    // Set before Exam is asked for a path, so that the folder and the marker are made in the
    // temporary directory and not in the data of whoever runs the tests.
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(Exam::applicationSupportFolder()));
    PreferenceTest::SetUp();
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", previousDataHome);
    // Without this reset a test that ends in exam mode or with a token would hand both on to the
    // next one.
    Exam::setActivated(false);
    Exam::setCode({});
    PreferenceTest::TearDown();
  }

  // Opening for writing is enough to create the file, which stays empty: its presence counts, not
  // its content.
  void placeMarkerFile() const {
    QFile marker(Exam::markerPath());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  }

  QTemporaryDir dataHome;
  QByteArray previousDataHome;
};

enum class Marker { file, folder, absent };

TEST_F(ExamStateTest, OnlyAMarkerFileTurnsExamModeOnWhateverWasStored) {
  const struct {
    Marker marker;
    bool stored;
    bool activated;
  } rows[] = {
      {Marker::file, false, true},    {Marker::file, true, true},    {Marker::folder, true, false},
      {Marker::folder, false, false}, {Marker::absent, true, false}, {Marker::absent, false, false},
  };
  for (const auto& row : rows) {
    // Marker position times ten plus the stored flag: a folder with a stored true shows as 11.
    SCOPED_TRACE(int(row.marker) * 10 + int(row.stored));
    // The row before may have left a file or a folder at the same path. The first call removes
    // only a file, the second only a folder, so both are needed.
    QFile::remove(Exam::markerPath());
    QDir(Exam::markerPath()).removeRecursively();
    if (row.marker == Marker::file) {
      placeMarkerFile();
    }
    if (row.marker == Marker::folder) {
      ASSERT_TRUE(QDir().mkpath(Exam::markerPath()));
    }
    // Some rows store the opposite of what is expected: false beside a marker file must still give
    // true, and true beside a folder must give false.
    ASSERT_TRUE(runTask(examActivated().set(row.stored)));

    runTask(Exam::initialize());
    EXPECT_EQ(Exam::activated(), row.activated);
  }
}

TEST_F(ExamStateTest, LoadsTheStoredTokenAndNothingWithoutOne) {
  placeMarkerFile();
  runTask(Exam::initialize());
  EXPECT_TRUE(Exam::activated());
  EXPECT_EQ(Exam::code(), QString());  // the linking screen follows
  EXPECT_EQ(Exam::passwordVerifier(), QString());

  // Written to the preferences directly, past Exam::setCode(), so the token seen below can only
  // have come from initialize().
  ASSERT_TRUE(runTask(examCode().set(u"station-token"_qs)));
  restart();
  runTask(Exam::initialize());
  EXPECT_EQ(Exam::code(), u"station-token"_qs);
}

TEST_F(ExamStateTest, ScreenEventsSaveWhatTheyChanged) {
  placeMarkerFile();
  ASSERT_TRUE(runTask(examActivated().set(true)));
  runTask(Exam::initialize());

  // The setters change the running state and the save calls write it, so each change here takes
  // both, in this order.
  Exam::setCode(u"linked-token"_qs);
  runTask(Exam::saveCode());
  Exam::setActivated(false);
  runTask(Exam::saveActivated());
  // Saving false has to remove the marker too. The marker decides the mode, so a file left behind
  // would switch it on again at the next initialize().
  EXPECT_FALSE(QFile::exists(Exam::markerPath()));
  // Switching off twice: no marker to delete, "exam_activated" is written false again.
  runTask(Exam::saveActivated());

  restart();
  EXPECT_EQ(runTask(examCode().value()), u"linked-token"_qs);
  EXPECT_EQ(runTask(examActivated().value()), false);
  runTask(Exam::initialize());
  EXPECT_FALSE(Exam::activated());
}

TEST_F(ExamStateTest, TwoVerifiersOfOnePasswordDifferAndBothCheck) {
  const QString first = runTask(exam_password::makeVerifier(u"geheim"_qs));
  const QString second = runTask(exam_password::makeVerifier(u"geheim"_qs));
  // Equal passwords must not be recognisable by equal verifiers, so matches() has to work from the
  // one verifier it is given.
  EXPECT_NE(first, second);
  EXPECT_TRUE(exam_password::isVerifier(first));
  // Telling a verifier from plain text is what lets a password stored in clear be found and
  // replaced.
  EXPECT_FALSE(exam_password::isVerifier(u"geheim"_qs));
  for (const QString& verifier : {first, second}) {
    EXPECT_TRUE(runTask(exam_password::matches(verifier, u"geheim"_qs)));
    EXPECT_FALSE(runTask(exam_password::matches(verifier, u"Geheim"_qs)));
    EXPECT_FALSE(runTask(exam_password::matches(verifier, QString())));
  }
}

TEST_F(ExamStateTest, PasswordChecksWithAndWithoutAVerifier) {
  runTask(Exam::initialize());
  // Never loaded on this station (or its verifier not readable): nothing passes, "" neither.
  EXPECT_FALSE(Exam::hasPasswordVerifier());
  EXPECT_FALSE(runTask(Exam::checkPassword(QString())));
  EXPECT_FALSE(runTask(Exam::checkPassword(u"x"_qs)));

  runTask(Exam::savePassword(u"geheim"_qs));
  EXPECT_TRUE(runTask(Exam::checkPassword(u"geheim"_qs)));
  EXPECT_FALSE(runTask(Exam::checkPassword(QString())));
  // The trailing blank counts: entries are compared as typed, not trimmed.
  EXPECT_FALSE(runTask(Exam::checkPassword(u"geheim "_qs)));

  // An exam computer without admin password: the empty entry, and only it.
  runTask(Exam::savePassword(QString()));
  // The same empty entry failed above. Now a verifier made from the empty password exists, and
  // having no verifier is not the same as having an empty password.
  EXPECT_TRUE(runTask(Exam::checkPassword(QString())));
  EXPECT_FALSE(runTask(Exam::checkPassword(u"geheim"_qs)));
}

TEST_F(ExamStateTest, ThePasswordIsKeptNowhereInClear) {
  runTask(Exam::savePassword(u"geheim-2024"_qs));
  const QString verifier = runTask(examPassword().valueOrDefault());
  EXPECT_EQ(verifier, Exam::passwordVerifier());
  EXPECT_TRUE(exam_password::isVerifier(verifier));
  // Searched for only a part of the password, so that a fragment left in the file would be found
  // as well.
  EXPECT_FALSE(fileText().contains("geheim"));
  for (const QString& secret : protector->secrets) EXPECT_FALSE(secret.contains(u"geheim"_qs));

  // A verifier survives a restart and still checks.
  restart();
  runTask(Exam::initialize());
  EXPECT_TRUE(runTask(Exam::checkPassword(u"geheim-2024"_qs)));
}

TEST_F(ExamStateTest, APasswordStoredInClearByAnOlderStoreIsReplacedByItsVerifier) {
  // Bypasses savePassword() to put plain text where a verifier belongs. The initialize() after the
  // restart has to convert it, and the old password must go on working.
  ASSERT_TRUE(runTask(examPassword().set(u"alt-passwort"_qs)));
  restart();
  runTask(Exam::initialize());

  EXPECT_TRUE(exam_password::isVerifier(Exam::passwordVerifier()));
  for (const QString& secret : protector->secrets) EXPECT_FALSE(secret.contains(u"alt-passwort"_qs));
  EXPECT_TRUE(runTask(Exam::checkPassword(u"alt-passwort"_qs)));
  EXPECT_FALSE(runTask(Exam::checkPassword(QString())));
}

TEST_F(ExamStateTest, TheLaterOfTwoOverlappingSavesWins) {
  // A QCoro task starts when it is called, so this save is already under way when the second
  // begins. It is awaited last, and even if it finishes after the other it must not overwrite the
  // later password.
  QCoro::Task<> earlier = Exam::savePassword(u"erstes"_qs);
  runTask(Exam::savePassword(u"zweites"_qs));
  runTask(std::move(earlier));
  EXPECT_TRUE(runTask(Exam::checkPassword(u"zweites"_qs)));
  EXPECT_FALSE(runTask(Exam::checkPassword(u"erstes"_qs)));
}

}  // namespace
}  // namespace morvik::test
