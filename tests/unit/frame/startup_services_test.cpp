/*
 * Checks the log line and its level filter, the window set-up and the exam marker. The window
 * tests work on a recording frame, but the logging and exam tests change what the whole process or
 * the disk holds: the message handler, the filter rules and the marker file. They put these back
 * at the end, so later tests and later runs start from the normal state.
 */
#include "provider/exam.h"
#include "run_task.h"
#include "utils/startup/custom_pretty_printer.h"
#include "utils/startup/window_setup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

using namespace morvik;

TEST(CustomPrettyPrinter, PrintsLevelSignTimeAndMessage) {
  const QTime time(14, 3, 27);
  const std::pair<QtMsgType, const char*> cases[] = {
      {QtDebugMsg, "🐛 14:03:27 hallo"},        {QtInfoMsg, "👻 14:03:27 hallo"},
      {QtWarningMsg, "⚠️ 14:03:27 hallo"}, {QtCriticalMsg, "‼️ 14:03:27 hallo"},
      {QtFatalMsg, "🤔 14:03:27 hallo"},
  };
  for (const auto& [level, expected] : cases)
    EXPECT_EQ(CustomPrettyPrinter::line(level, time, QStringLiteral("hallo")), QString::fromUtf8(expected));
}

TEST(Logging, DropsRecordsBelowInfo) {
  // Static because a message handler is a plain function pointer: the lambda can't capture a local
  // list.
  static QStringList printed;
  setUpLogging();
  // Capture what reaches the handler instead of the console.
  const QtMessageHandler printer =
      qInstallMessageHandler([](QtMsgType level, const QMessageLogContext&, const QString& message) {
        printed.append(CustomPrettyPrinter::line(level, QTime(0, 0), message));
      });
  // Installing a handler returns the one before it, which shows that setUpLogging() had put onLog
  // in place.
  EXPECT_EQ(printer, &CustomPrettyPrinter::onLog);
  const QLoggingCategory category("nuvra.logging-test");
  qCDebug(category) << "dropped";
  qCInfo(category) << "kept";
  // Goes through Qt's default category, so the filter has to cover more than the named one above.
  qDebug() << "dropped too";
  // Back to Qt's own handler and no rules; otherwise later messages would still land in the static
  // list.
  qInstallMessageHandler(nullptr);
  QLoggingCategory::setFilterRules({});
  EXPECT_EQ(printed, QStringList{QStringLiteral("👻 00:00:00 kept")});
}

namespace {

// Writes each call down as text, in order, and keeps the callback so that the test decides when
// the first frame is drawn.
class RecordingFrame : public WindowSetupFrame {
 public:
  QStringList calls;
  std::function<void()> ready;

  void whenReady(std::function<void()> callback) override { ready = std::move(callback); }
  void setMinimumSize(int width, int height) override {
    calls.append(QStringLiteral("min %1x%2").arg(width).arg(height));
  }
  void setSize(int width, int height) override { calls.append(QStringLiteral("size %1x%2").arg(width).arg(height)); }
  void center() override { calls.append(QStringLiteral("center")); }
  void maximize() override { calls.append(QStringLiteral("maximize")); }
  void show() override { calls.append(QStringLiteral("show")); }
};

}  // namespace

TEST(WindowSetup, RunsOnceTheFirstFrameIsDrawnAndMaximisesOnAnExamStation) {
  for (bool exam : {false, true}) {
    RecordingFrame frame;
    bool examActivated = false;
    registerWindowSetup(frame, [&] { return examActivated; });
    // Registering alone must not touch the window.
    EXPECT_TRUE(frame.calls.isEmpty());
    examActivated = exam;  // read when the set-up runs
    ASSERT_TRUE(frame.ready);
    frame.ready();
    QStringList expected{"min 400x350", "size 1280x720", "center"};
    // Maximising comes before show(), while the window is still hidden.
    if (exam) expected.append(QStringLiteral("maximize"));
    expected.append(QStringLiteral("show"));
    EXPECT_EQ(frame.calls, expected);
  }
}

TEST(WindowSetup, WithoutTheHostsKitThereIsNoFrame) { EXPECT_EQ(findWindowFrameKit(), nullptr); }

TEST(Exam, IsActivatedByTheMarkerFile) {
  const QDir folder(Exam::applicationSupportFolder());
  const QString marker = folder.filePath(QStringLiteral("exam"));
  // Looks for the marker afresh; it is repeated after each change on disk before activated() is
  // asked.
  morvik::test::runTask(Exam::initialize());
  EXPECT_FALSE(Exam::activated());

  ASSERT_TRUE(QDir().mkpath(folder.path()));
  // Opening for writing creates the file, and the temporary closes it at once; an empty marker is
  // enough.
  QFile(marker).open(QIODevice::WriteOnly);
  morvik::test::runTask(Exam::initialize());
  EXPECT_TRUE(Exam::activated());
  EXPECT_TRUE(folder.path().endsWith(QStringLiteral("/Morvik/Morvik")));

  QFile::remove(marker);
  morvik::test::runTask(Exam::initialize());
  EXPECT_FALSE(Exam::activated());

  // The host requires a file too, so a folder named "exam" leaves both in normal mode.
  ASSERT_TRUE(QDir().mkpath(marker));
  morvik::test::runTask(Exam::initialize());
  EXPECT_FALSE(Exam::activated());
  // A folder left behind would keep the next run from creating the marker file under the same
  // name.
  QDir(marker).removeRecursively();
}
