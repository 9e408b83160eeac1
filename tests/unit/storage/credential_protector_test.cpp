// The fallback file for secrets, and when it is used.

#include "file_credential_protector.h"
#include "memory_credential_protector.h"
#include "run_task.h"
#include "system_credential_protector.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace morvik;
using namespace morvik::test;

namespace {

// The rwx bits of owner, group and others, as "ls -l" shows them.
QFileDevice::Permissions ownerGroupOther(const QString& path) {
  // Qt also reports the rights of the current user, in the bits 0x0700, and those depend on who
  // runs the test. The mask drops them: a file with mode 0600 read by its owner gives 0x6600, and
  // 0x6000 is left, which is ReadOwner and WriteOwner.
  return QFileInfo(path).permissions() & QFileDevice::Permissions(0x7077);
}

TEST(FileCredentialProtector, KeepsSecretsReadableOnlyByTheUser) {
  QTemporaryDir folder;
  // The folder "private" does not exist yet, so the first write has to create it.
  const QString path = folder.filePath(u"private/credentials.json"_qs);
  storage::FileCredentialProtector protector(path);

  runTask(protector.write(u"auth_token"_qs, u"tok"_qs));
  runTask(protector.write(u"exam_password"_qs, u"pw"_qs));

  EXPECT_EQ(ownerGroupOther(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(runTask(protector.read(u"auth_token"_qs)), u"tok"_qs);
  runTask(protector.remove(u"auth_token"_qs));
  EXPECT_EQ(runTask(protector.read(u"auth_token"_qs)), std::nullopt);
  // A second protector over the same path has seen none of the writes, so the secret must come
  // from the disk. It also shows that removing one secret left the other in place.
  EXPECT_EQ(runTask(storage::FileCredentialProtector(path).read(u"exam_password"_qs)), u"pw"_qs);
}

TEST(FileCredentialProtector, DamagedFileFailsInsteadOfLosingSecretsSilently) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"credentials.json"_qs);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not json");
  // Closing flushes the text to the disk before the protector opens the same path.
  file.close();
  // An empty result would look as if no secret had ever been stored, and a later write could then
  // replace the file. The read therefore has to throw.
  EXPECT_THROW(runTask(storage::FileCredentialProtector(path).read(u"auth_token"_qs)), storage::CredentialStoreError);
}

TEST(SystemCredentialProtector, FallsBackForGoodWhenNoKeyringAnswers) {
  auto keyring = std::make_unique<MemoryCredentialProtector>();
  keyring->backendMissing = true;
  // The protector takes over both stores below, so plain pointers are kept to look into them. They
  // are valid as long as the protector lives.
  MemoryCredentialProtector* keyringSeen = keyring.get();
  auto fallback = std::make_unique<MemoryCredentialProtector>();
  MemoryCredentialProtector* fallbackSeen = fallback.get();
  storage::SystemCredentialProtector protector(std::move(keyring), std::move(fallback));

  runTask(protector.write(u"auth_token"_qs, u"tok"_qs));
  keyringSeen->backendMissing = false;  // later answers of the keyring are not trusted any more
  EXPECT_EQ(runTask(protector.read(u"auth_token"_qs)), u"tok"_qs);
  EXPECT_EQ(fallbackSeen->secrets.value(u"auth_token"_qs), u"tok"_qs);
  // The keyring answers again by the time of the read, yet nothing has been written to it: the
  // first missing answer settled the choice for this protector.
  EXPECT_TRUE(keyringSeen->secrets.isEmpty());
}

// A keyring that is there but refuses differs from one that is missing. The caller gets the error,
// and the secret must not end up in the fallback unnoticed.
TEST(SystemCredentialProtector, KeyringThatRefusesIsAFailureNotAFallback) {
  auto keyring = std::make_unique<MemoryCredentialProtector>();
  keyring->failing = true;
  auto fallback = std::make_unique<MemoryCredentialProtector>();
  MemoryCredentialProtector* fallbackSeen = fallback.get();
  storage::SystemCredentialProtector protector(std::move(keyring), std::move(fallback));

  EXPECT_THROW(runTask(protector.write(u"auth_token"_qs, u"tok"_qs)), storage::CredentialStoreError);
  EXPECT_TRUE(fallbackSeen->secrets.isEmpty());
}

TEST(SystemCredentialProtector, ASecretLivesInOneStoreAtATime) {
  auto keyring = std::make_unique<MemoryCredentialProtector>();
  MemoryCredentialProtector* keyringSeen = keyring.get();
  auto fallback = std::make_unique<MemoryCredentialProtector>();
  MemoryCredentialProtector* fallbackSeen = fallback.get();
  // Written on a start without keyring; the keyring still holds an older one.
  fallbackSeen->secrets.insert(u"exam_password"_qs, u"newer"_qs);
  // The stores are filled before the protector exists: the exam password lies in both with
  // different values, the token only in the fallback.
  keyringSeen->secrets.insert(u"exam_password"_qs, u"older"_qs);
  fallbackSeen->secrets.insert(u"auth_token"_qs, u"stale"_qs);
  storage::SystemCredentialProtector protector(std::move(keyring), std::move(fallback));

  // The file's secret is the newer one and moves into the keyring.
  EXPECT_EQ(runTask(protector.read(u"exam_password"_qs)), u"newer"_qs);
  // Reading has a side effect here: it overwrites the keyring's older value and then empties the
  // fallback's entry, so the two cannot disagree later.
  EXPECT_EQ(keyringSeen->secrets.value(u"exam_password"_qs), u"newer"_qs);
  EXPECT_FALSE(fallbackSeen->secrets.contains(u"exam_password"_qs));
  // A secret kept in the keyring leaves no copy in the file.
  runTask(protector.write(u"auth_token"_qs, u"tok"_qs));
  EXPECT_EQ(keyringSeen->secrets.value(u"auth_token"_qs), u"tok"_qs);
  // The stale token would otherwise win the next read, since a secret found in the fallback counts
  // as the newer one.
  EXPECT_FALSE(fallbackSeen->secrets.contains(u"auth_token"_qs));
  // A removal removes it from both.
  fallbackSeen->secrets.insert(u"auth_token"_qs, u"stale"_qs);
  runTask(protector.remove(u"auth_token"_qs));
  EXPECT_FALSE(keyringSeen->secrets.contains(u"auth_token"_qs));
  EXPECT_FALSE(fallbackSeen->secrets.contains(u"auth_token"_qs));
}

// Removing must not fail because the keyring is missing. The fallback holds the only copy, and it
// has to be gone afterwards.
TEST(SystemCredentialProtector, ARemovalWithoutKeyringStillEmptiesTheFile) {
  auto keyring = std::make_unique<MemoryCredentialProtector>();
  keyring->backendMissing = true;
  auto fallback = std::make_unique<MemoryCredentialProtector>();
  MemoryCredentialProtector* fallbackSeen = fallback.get();
  fallbackSeen->secrets.insert(u"auth_token"_qs, u"tok"_qs);
  storage::SystemCredentialProtector protector(std::move(keyring), std::move(fallback));
  runTask(protector.remove(u"auth_token"_qs));
  EXPECT_TRUE(fallbackSeen->secrets.isEmpty());
}

}  // namespace
