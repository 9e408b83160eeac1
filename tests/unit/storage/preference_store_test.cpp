// Reading and writing typed preferences, and the store's life across restarts.

#include "memory_preference_backend.h"
#include "preference_fixture.h"

#include <QCoroTimer>
#include <QDir>

#include <sys/stat.h>

using namespace morvik;
using namespace morvik::test;
namespace Preferences = storage::Preferences;

namespace {

// value() tells an absent key apart by giving nothing. valueOrDefault() gives the default that
// belongs to the preference, such as 0, true or 1.0, and valueOr() gives the one the caller
// passes.
TEST_F(PreferenceTest, AbsentKeysGiveNothingOrTheOwnersDefault) {
  EXPECT_EQ(runTask(Preferences::themeMode().value()), std::nullopt);
  EXPECT_EQ(runTask(Preferences::themeMode().valueOrDefault()), 0);
  EXPECT_EQ(runTask(Preferences::themeUseWhiteLabel().valueOrDefault()), true);
  EXPECT_EQ(runTask(Preferences::questionScreenFontSize().valueOrDefault()), 1.0);
  EXPECT_EQ(runTask(Preferences::questionScreenTts().valueOr(true)), true);
  EXPECT_EQ(runTask(Preferences::authToken().value()), std::nullopt);
}

TEST_F(PreferenceTest, ValuesSurviveARestartInTheirKinds) {
  EXPECT_TRUE(runTask(Preferences::themeMode().set(2)));
  // A whole number on purpose: 1.0 is the value that could be saved as 1 and lose its kind.
  EXPECT_TRUE(runTask(Preferences::questionScreenTtsSpeed().set(1.0)));
  EXPECT_TRUE(runTask(Preferences::examActivated().set(true)));
  EXPECT_TRUE(runTask(Preferences::examCode().set(u"K-17"_qs)));

  restart();

  EXPECT_EQ(runTask(Preferences::themeMode().value()), 2);
  EXPECT_EQ(runTask(Preferences::questionScreenTtsSpeed().value()), 1.0);
  EXPECT_EQ(runTask(Preferences::examActivated().value()), true);
  EXPECT_EQ(runTask(Preferences::examCode().value()), u"K-17"_qs);
  const auto json = fileJson();
  // The kind has to survive in the file. Saved as 1, the speed would come back as an integer, and
  // reading a value as another kind throws, as the next test shows.
  EXPECT_TRUE(json["question_screen_tts_speed"].is_number_float());
  EXPECT_TRUE(json["theme_mode"].is_number_integer());
}

TEST_F(PreferenceTest, ReadingAnotherKindFailsAndChangesNothing) {
  // A second preference object for the key of themeMode, but typed as text.
  const storage::StringPreference sameKeyAsText(u"theme_mode"_qs);
  runTask(Preferences::themeMode().set(2));

  EXPECT_THROW(runTask(sameKeyAsText.value()), storage::PreferenceKindError);
  // The failed read has neither removed nor converted the stored integer.
  EXPECT_EQ(runTask(Preferences::themeMode().value()), 2);
}

TEST_F(PreferenceTest, RemoveAndClearStorage) {
  runTask(Preferences::themeMode().set(3));
  runTask(Preferences::authToken().set(u"tok"_qs));
  runTask(Preferences::dialogHomescreen().set(true));

  EXPECT_TRUE(runTask(Preferences::themeMode().remove()));
  EXPECT_EQ(runTask(Preferences::themeMode().value()), std::nullopt);

  EXPECT_TRUE(runTask(storage::Preference::clearStorage()));
  EXPECT_EQ(runTask(Preferences::dialogHomescreen().value()), std::nullopt);
  // Clearing also removes the version, and the running store does not write it again. Only the
  // next start migrates anew and records version 1, as the check after restart() shows.
  EXPECT_EQ(runTask(Preferences::migrationVersion().value()), std::nullopt);
  // The token was in the protector, not in the file, so clearing has to reach both places.
  EXPECT_TRUE(protector->secrets.isEmpty());
  EXPECT_EQ(fileJson(), nlohmann::ordered_json::object());

  restart();
  EXPECT_EQ(runTask(Preferences::migrationVersion().value()), 1);
  EXPECT_EQ(runTask(Preferences::authToken().value()), std::nullopt);
}

// After the switch, reads still see new values, but neither the file nor the protector receives
// them. The theme is 1 on the disk and 2 in memory, and a new store finds 1 again.
TEST_F(PreferenceTest, RamOnlyKeepsTheViewButWritesNothingToDisk) {
  runTask(Preferences::themeMode().set(1));
  storage::Preference::switchToRamOnly();

  runTask(Preferences::themeMode().set(2));
  runTask(Preferences::authToken().set(u"public-station"_qs));
  runTask(Preferences::questionScreenFocus().set(true));
  EXPECT_EQ(runTask(Preferences::themeMode().value()), 2);
  EXPECT_EQ(runTask(Preferences::authToken().value()), u"public-station"_qs);

  restart();
  EXPECT_EQ(runTask(Preferences::themeMode().value()), 1);
  // Set only after the switch, so the next start knows nothing of it.
  EXPECT_EQ(runTask(Preferences::questionScreenFocus().value()), std::nullopt);
  EXPECT_EQ(runTask(Preferences::authToken().value()), std::nullopt);
  EXPECT_TRUE(protector->secrets.isEmpty());
}

TEST_F(PreferenceTest, CredentialsNeverStandInThePreferenceFile) {
  runTask(Preferences::authToken().set(u"tok-secret-1"_qs));
  runTask(Preferences::examPassword().set(u"exam-secret-2"_qs));
  runTask(Preferences::examCode().set(u"station-secret-3"_qs));

  // The three values share the word "secret", so one search of the raw text covers them all.
  EXPECT_FALSE(fileText().contains("secret"));
  EXPECT_EQ(protector->secrets.value(u"exam_code"_qs), u"station-secret-3"_qs);
  EXPECT_EQ(protector->secrets.value(u"auth_token"_qs), u"tok-secret-1"_qs);
  restart();
  EXPECT_EQ(runTask(Preferences::authToken().value()), u"tok-secret-1"_qs);
  EXPECT_EQ(runTask(Preferences::examPassword().value()), u"exam-secret-2"_qs);

  EXPECT_TRUE(runTask(Preferences::authToken().remove()));
  EXPECT_FALSE(protector->secrets.contains(u"auth_token"_qs));
}

// Reads the mode from the system instead of going through Qt. A path that cannot be read gives 0,
// which matches neither 0600 nor 0700, so a missing file fails the checks that use this.
mode_t modeOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

TEST_F(PreferenceTest, PreferenceFileIsTheUsersAloneWhateverTheUmask) {
  // Under this umask a new file would usually get 0644 and a new folder 0755. Modes of 0600 and
  // 0700 therefore have to be set by the backend itself. The umask belongs to the whole process,
  // so the previous one is put back at the end.
  const mode_t previous = ::umask(022);
  // A new file in a new folder, and a readable file left by an earlier version.
  const QString fresh = folder.filePath(u"new/preferences.json"_qs);
  const QString old = folder.filePath(u"old/preferences.json"_qs);
  ASSERT_TRUE(QDir().mkpath(folder.filePath(u"old"_qs)));
  // Qt writes permissions as one hex digit each for owner, user, group and others, so 0x7755 is
  // the mode 0755: group and others may look into the folder.
  QFile::setPermissions(folder.filePath(u"old"_qs), QFile::Permissions(0x7755));
  QFile file(old);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"theme_mode":1})");
  file.close();
  for (const QString& path : {fresh, old}) {
    SCOPED_TRACE(path.toStdString());
    // The backend is used without a store because each path needs its own. One write must be
    // enough to narrow both a new file and one that was readable by others.
    storage::PersistentPreferenceBackend backend(path, protector);
    runTask(backend.load());
    EXPECT_TRUE(runTask(backend.write(u"theme_mode"_qs, storage::PreferenceValue(qint64(2)))));
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700u);
  }
  ::umask(previous);
}

TEST_F(PreferenceTest, PlainCredentialOfAnEarlierInstallationMovesIntoTheProtector) {
  // The keys already have their current names and the version is 1, so this move does not depend
  // on the version.
  writeFile(R"({"auth_token":"old-plain-token","exam_code":"old-station-token","migration_version":1})");
  protector->failing = true;
  restart();
  // Any read makes the new store load the file; the theme is only the means here. The refused
  // protector does not make that read fail.
  EXPECT_EQ(runTask(Preferences::themeMode().value()), std::nullopt);
  EXPECT_TRUE(fileText().contains("old-station-token"));  // kept until it is protected

  protector->failing = false;
  restart();
  EXPECT_EQ(runTask(Preferences::authToken().value()), u"old-plain-token"_qs);
  EXPECT_EQ(runTask(Preferences::examCode().value()), u"old-station-token"_qs);
  EXPECT_EQ(protector->secrets.value(u"auth_token"_qs), u"old-plain-token"_qs);
  EXPECT_EQ(protector->secrets.value(u"exam_code"_qs), u"old-station-token"_qs);
  // Once the protector holds the secrets, no plain copy may remain in the file.
  EXPECT_FALSE(fileText().contains("old-plain-token"));
  EXPECT_FALSE(fileText().contains("old-station-token"));
}

TEST_F(PreferenceTest, UnreadableCredentialFailsTheReadOnly) {
  runTask(Preferences::themeMode().set(2));
  // Placed straight into the protector, so the secret exists there while each access through the
  // store is refused.
  protector->secrets.insert(u"auth_token"_qs, u"tok"_qs);
  protector->failing = true;
  restart();

  EXPECT_THROW(runTask(Preferences::authToken().value()), storage::CredentialStoreError);
  EXPECT_EQ(runTask(Preferences::themeMode().value()), 2);
  // A refused write is reported as false, while a refused read throws. The theme in the plain file
  // stays readable in between.
  EXPECT_FALSE(runTask(Preferences::examPassword().set(u"pw"_qs)));

  protector->failing = false;
  // There is no restart before this read: the same store asks the protector again, so an earlier
  // failure is not remembered.
  EXPECT_EQ(runTask(Preferences::authToken().value()), u"tok"_qs);
}

// Text that is not valid JSON does not stop the start. The file is kept under a new name with its
// bytes unchanged, and the store begins empty.
TEST_F(PreferenceTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  writeFile(R"({"theme_mode": 2, "broken)");
  restart();

  EXPECT_EQ(runTask(Preferences::themeMode().value()), std::nullopt);
  const QStringList aside = QDir(folder.path()).entryList({u"preferences.json.corrupt-*"_qs});
  ASSERT_EQ(aside.size(), 1);
  QFile kept(folder.filePath(aside.front()));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), R"({"theme_mode": 2, "broken)");

  // A write after that creates a good file under the usual name, which the next start can read.
  runTask(Preferences::themeMode().set(1));
  restart();
  EXPECT_EQ(runTask(Preferences::themeMode().value()), 1);
}

// A file that cannot be opened is treated differently from a damaged one, because its contents may
// still be good. Reading and writing both throw, and nothing is moved aside or replaced.
TEST_F(PreferenceTest, FileThatCannotBeOpenedFailsTheStartAndIsNeverReplaced) {
  // A folder in the file's place: it exists, but no file can be opened there.
  ASSERT_TRUE(QDir().mkpath(filePath()));
  restart();
  EXPECT_THROW(runTask(Preferences::themeMode().value()), storage::PreferenceFileError);
  EXPECT_THROW(runTask(Preferences::themeMode().set(2)), storage::PreferenceFileError);
  EXPECT_TRUE(QFileInfo(filePath()).isDir());
  EXPECT_TRUE(QDir(folder.path()).entryList({u"*.corrupt-*"_qs}).isEmpty());
}

TEST_F(PreferenceTest, EntriesOfNoSupportedKindAreDropped) {
  // An array is not a kind a preference can hold. That entry alone is dropped, and the others
  // still load.
  writeFile(R"({"theme_mode": [1], "exam_code": "K", "migration_version": 1})");
  restart();
  EXPECT_EQ(runTask(Preferences::themeMode().value()), std::nullopt);
  EXPECT_EQ(runTask(Preferences::examCode().value()), u"K"_qs);
}

// Counts how often the store really goes to its backend, and otherwise behaves like the memory
// backend it extends.
class CountingBackend : public storage::MemoryPreferenceBackend {
 public:
  int loads = 0;
  int writes = 0;
  QCoro::Task<storage::PreferenceMap> load() override {
    ++loads;
    // Keeps the first load open for a moment, so that a second reader arrives while it is still
    // running.
    co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    co_return co_await MemoryPreferenceBackend::load();
  }
  QCoro::Task<bool> write(QString key, storage::PreferenceValue value) override {
    ++writes;
    co_return co_await MemoryPreferenceBackend::write(key, value);
  }
};

TEST_F(PreferenceTest, ConcurrentFirstReadsShareOneLoadAndMigration) {
  auto backend = std::make_shared<CountingBackend>();
  // Replaces the store from SetUp, so the counts belong to this test alone.
  storage::installPreferenceStore(std::make_unique<storage::PreferenceStore>(backend));

  auto both = []() -> QCoro::Task<int> {
    // A QCoro task starts running when it is called, not when it is awaited. Both reads are
    // therefore under way before the first co_await, and the second meets the load of the first.
    auto theme = Preferences::themeMode().valueOrDefault();
    auto font = Preferences::themeFontMode().valueOrDefault();
    co_return static_cast<int>(co_await theme + co_await font);
  };
  // Both defaults are 0, so the sum is 0.
  EXPECT_EQ(runTask(both()), 0);
  EXPECT_EQ(backend->loads, 1);
  EXPECT_EQ(backend->writes, 1);  // "migration_version", once
}

// Fails its first load and answers from then on, like a disk that is unavailable for a moment.
class FailingFirstLoadBackend : public storage::MemoryPreferenceBackend {
 public:
  int loads = 0;
  QCoro::Task<storage::PreferenceMap> load() override {
    // The pause comes before the failure, so both readers are already waiting when it is thrown.
    co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    if (++loads == 1) throw std::runtime_error("disk unavailable");
    co_return co_await MemoryPreferenceBackend::load();
  }
};

TEST_F(PreferenceTest, FailedFirstLoadReachesEveryWaiterAndTheNextUseRetries) {
  auto backend = std::make_shared<FailingFirstLoadBackend>();
  storage::installPreferenceStore(std::make_unique<storage::PreferenceStore>(backend));

  // Each task has its own try block: if both were awaited in one, the first exception would skip
  // the second, and the count could not reach 2.
  auto failures = []() -> QCoro::Task<int> {
    auto first = Preferences::themeMode().value();
    auto second = Preferences::examCode().value();
    int failed = 0;
    try {
      co_await first;
    } catch (const std::runtime_error&) {
      ++failed;
    }
    try {
      co_await second;
    } catch (const std::runtime_error&) {
      ++failed;
    }
    co_return failed;
  };
  EXPECT_EQ(runTask(failures()), 2);
  EXPECT_EQ(runTask(Preferences::themeMode().valueOrDefault()), 0);
  // Two loads in all: the failed one that both readers shared, and one retry. A failure that was
  // kept would have made the read above throw.
  EXPECT_EQ(backend->loads, 2);
}

TEST_F(PreferenceTest, SeenDialogOpensOnceAndOnlyAfterItsActionCompleted) {
  int opened = 0;
  // The coroutine reaches its captures through the closure, so the closure has to outlive the run.
  // Being a named local of the test, it does.
  const storage::OpenDialog open = [&]() -> QCoro::Task<> {
    ++opened;
    co_return;
  };
  // The co_return after the throw is not reached, but it makes the lambda a coroutine. The
  // exception is then kept in the task and surfaces where the dialog is awaited.
  const storage::OpenDialog failing = []() -> QCoro::Task<> {
    throw std::runtime_error("dialog closed by crash");
    co_return;
  };

  // The action failed, so the dialog is not marked as seen and may open again.
  EXPECT_THROW(runTask(Preferences::dialogGoalSettings().openIfUnseen(failing)), std::runtime_error);
  EXPECT_EQ(runTask(Preferences::dialogGoalSettings().value()), std::nullopt);

  // The result says whether the dialog had been seen before: false for the call that opens it,
  // true for the next one, which leaves the action alone. The counter therefore stays at 1.
  EXPECT_FALSE(runTask(Preferences::dialogGoalSettings().openIfUnseen(open)));
  EXPECT_TRUE(runTask(Preferences::dialogGoalSettings().openIfUnseen(open)));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(runTask(Preferences::dialogGoalSettings().value()), true);
}

TEST_F(PreferenceTest, SeenKeyDialogOpensAgainWhenTheContentChanges) {
  int opened = 0;
  const storage::OpenDialog open = [&]() -> QCoro::Task<> {
    ++opened;
    co_return;
  };
  // This preference stores a text instead of a flag: the content the dialog was last opened for.
  const auto& dialog = Preferences::dialogSelectedQuestionCatalog();

  EXPECT_FALSE(runTask(dialog.openIfUnseen(u"B 01.01.2024"_qs, open)));
  EXPECT_TRUE(runTask(dialog.openIfUnseen(u"B 01.01.2024"_qs, open)));
  // The longer text differs from the stored one, so the dialog opens a second time, and the new
  // text takes the place of the old one.
  EXPECT_FALSE(runTask(dialog.openIfUnseen(u"B 01.01.2024 01.07.2025"_qs, open)));
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(runTask(dialog.value()), u"B 01.01.2024 01.07.2025"_qs);
}

}  // namespace
