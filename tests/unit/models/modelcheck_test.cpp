// modelcheck, the diagnosis tool, run as a developer runs it.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct Outcome {
  int exitCode;
  QString out;
  QString err;
};

Outcome modelcheck(const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  process.start(QStringLiteral(MODELCHECK_PATH), arguments);
  process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(30000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

TEST(Modelcheck, PrintsWhatTheWriterProduces) {
  const Outcome run = modelcheck({"UserRequest"}, R"({"id": 3, "retry_count": 2.5, "extra": true})");
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(R"("retry_count": 2,)")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(R"("logbook_car": null)"));
  EXPECT_FALSE(run.out.contains("extra"));
}

TEST(Modelcheck, ReportsTheReadErrorWithItsPath) {
  const Outcome run = modelcheck({"List<User>"}, R"([{"id": "a"}, {"edges": {"fcm_tokens": [{"token": 1}]}}])");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("$[1].edges.fcm_tokens[0].token: expected a string, found a number"))
      << run.err.toStdString();
}

TEST(Modelcheck, RefusesUnknownTypes) {
  EXPECT_EQ(modelcheck({"UserEdges"}, "{}").exitCode, 2);
  EXPECT_EQ(modelcheck({}, "{}").exitCode, 2);
  EXPECT_EQ(modelcheck({"List<int>"}, "[1, 2.5]").out.simplified(), "[ 1, 2 ]");
}

}  // namespace
