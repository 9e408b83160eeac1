// A progress reset read without a date keeps the reading time but is logged: such a reset
// would hide every earlier answer.

#include "models/v2_progress_reset.h"
#include "models/v2_question_progress.h"

#include "models/runtime/date_time.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

namespace {

// Reads progress resets from JSON and checks what is logged when the date is absent. Each test
// sets up ModelWarnings before it reads, so the message handler is in place when the reader warns;
// the texts go to one static list, which the constructor empties. The first test also fixes the
// clock, since the date filled in is the reading time.
constexpr qint64 kWarningTime = 1797327000250000;  // 2026-12-15T09:30:00.250Z

// Collects the warnings of the models' logging category while it lives.
class ModelWarnings {
 public:
  ModelWarnings() : previous_(qInstallMessageHandler(&collect)) { warnings().clear(); }
  // Qt has one message handler for the whole process, so the earlier one goes back here; otherwise
  // later tests would still log into this list.
  ~ModelWarnings() { qInstallMessageHandler(previous_); }
  static QStringList& warnings() {
    static QStringList list;
    return list;
  }

 private:
  static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && qstrcmp(context.category, "morvik.models") == 0) warnings().append(message);
  }
  QtMessageHandler previous_;
};

TEST(ProgressResetWarning, MissingOrNullDateKeepsTheReadingTimeAndWarnsOnce) {
  const ScopedDateTimeClock clock(kWarningTime);
  for (const char* input : {"{}", R"({"date": null})"}) {
    const ModelWarnings log;
    const V2ProgressReset reset = V2ProgressReset::fromJsonText(input);
    EXPECT_EQ(reset.date.toUtcText(), "2026-12-15T09:30:00.250Z") << input;
    ASSERT_EQ(ModelWarnings::warnings().size(), 1) << input;
    EXPECT_TRUE(ModelWarnings::warnings()[0].startsWith("$.date is missing or null: a progress reset without a date"))
        << ModelWarnings::warnings()[0].toStdString();
  }
}

TEST(ProgressResetWarning, NamesTheResetByItsPathAndSparesDatedOnes) {
  const ModelWarnings log;
  const V2QuestionProgress progress = V2QuestionProgress::fromJsonText(
      R"({"progress_resets": [{"date": "2026-03-01T10:00:00Z"}, {"other": 1}, {"date": "2026-04-01T10:00:00Z"}]})");
  // The undated reset is kept, so three remain; the path counts from zero, which makes the second
  // element [1].
  EXPECT_EQ(progress.progressResets.size(), 3u);
  ASSERT_EQ(ModelWarnings::warnings().size(), 1);
  EXPECT_TRUE(ModelWarnings::warnings()[0].startsWith("$.progress_resets[1].date is missing or null"))
      << ModelWarnings::warnings()[0].toStdString();
}

}  // namespace
