/*
 * Checks that an installed IntlTranslator answers Qt's own translate calls from the language state
 * that the fixture sets up. The German text serves as the key, and switching the language changes
 * the next answer without installing the translator again.
 */
#include "intl_translator.h"
#include "intl_test_fixture.h"

#include <QCoreApplication>
#include <QThread>

namespace {

class IntlTranslatorTest : public IntlTest {
 protected:
  void SetUp() override {
    IntlTest::SetUp();
    QCoreApplication::installTranslator(&translator);
  }
  // Qt keeps only a pointer, so the translator is taken out before the member is destroyed.
  void TearDown() override { QCoreApplication::removeTranslator(&translator); }

  IntlTranslator translator;
};

TEST_F(IntlTranslatorTest, AnswersTranslateCallsThroughTheLookup) {
  setLanguage("sl");
  EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Abbrechen"), "Prekliči");
  // The key holds no-break spaces, yet the answer has ordinary ones.
  EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Frage\u00a0hat kein\u00a0Bild"), "Vprašanje nima slike");
  setLanguage("en");
  EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Abbrechen"), "Cancel");
}

TEST_F(IntlTranslatorTest, LeavesQtsOwnTextsAndOtherThreadsAlone) {
  setLanguage("en");
  testing::internal::CaptureStdout();
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), "Close");
  // A view whose name looks like one of Qt's still gets its texts.
  EXPECT_EQ(QCoreApplication::translate("QRCodePage", "Abbrechen"), "Cancel");
  QString fromWorker;
  std::unique_ptr<QThread> worker(
      QThread::create([&] { fromWorker = QCoreApplication::translate("SettingsPage", "Abbrechen"); }));
  worker->start();
  // Waiting first makes it valid to read fromWorker on this thread.
  worker->wait();
  EXPECT_EQ(fromWorker, "Abbrechen");
  // Neither skipped lookup may print anything.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
