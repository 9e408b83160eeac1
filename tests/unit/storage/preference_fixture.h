#pragma once
// A process preference store over a file in a temporary folder and an in-memory credential
// protector; restart() builds a new store over the same file, as the next start would.

#include "memory_credential_protector.h"
#include "persistent_preference_backend.h"
#include "preference_keys.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace morvik::test {

class PreferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    restart();
  }
  void TearDown() override { storage::installPreferenceStore(nullptr); }

  void restart() {
    storage::installPreferenceStore(std::make_unique<storage::PreferenceStore>(
        std::make_shared<storage::PersistentPreferenceBackend>(filePath(), protector)));
  }

  QString filePath() const { return folder.filePath(QStringLiteral("preferences.json")); }

  void writeFile(const QByteArray& text) const {
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QByteArray fileText() const {
    QFile file(filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  nlohmann::ordered_json fileJson() const {
    const QByteArray text = fileText();
    return nlohmann::ordered_json::parse(text.cbegin(), text.cend());
  }

  QTemporaryDir folder;
  std::shared_ptr<MemoryCredentialProtector> protector = std::make_shared<MemoryCredentialProtector>();
};

}  // namespace morvik::test
