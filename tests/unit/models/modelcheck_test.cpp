// modelcheck, the diagnosis tool, run as a developer runs it.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct Outcome {
  int exitCode;
  QString out;
  QString err;
};

// Feeds `input` to the tool's standard input and collects both output streams once it has ended,
// so the exit code belongs to a finished run.
Outcome modelcheck(const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  process.start(QStringLiteral(MODELCHECK_PATH), arguments);
  process.write(input);
  // Marks the end of the input. A tool that reads until the end would otherwise wait until the 30
  // seconds are up.
  process.closeWriteChannel();
  process.waitForFinished(30000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

TEST(Modelcheck, PrintsWhatTheWriterProduces) {
  // One input shows three rules: 2.5 in a whole-number field is cut to 2, a missing optional field
  // is written as null, and an unknown key is dropped.
  const Outcome run = modelcheck({"UserRequest"}, R"({"id": 3, "retry_count": 2.5, "extra": true})");
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(R"("retry_count": 2,)")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(R"("logbook_car": null)"));
  EXPECT_FALSE(run.out.contains("extra"));
}

TEST(Modelcheck, ReportsTheReadErrorWithItsPath) {
  // The first user reads well, so the path must name the second, $[1]. Exit code 1 stands for a
  // document that does not read, 2 for a wrong call.
  const Outcome run = modelcheck({"List<User>"}, R"([{"id": "a"}, {"edges": {"fcm_tokens": [{"token": 1}]}}])");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("$[1].edges.fcm_tokens[0].token: expected a string, found a number"))
      << run.err.toStdString();
}

// Secret fields (tokens, passwords, codes) are printed as "***" unless asked for; null stays
// null, the other fields are unchanged, and nested records are redacted too.
TEST(Modelcheck, HidesSecretsUnlessAskedTo) {
  struct Case {
    const char* type;
    QByteArray input;
    QStringList hidden;  // the printed secret lines, each once as "***" by default
    QString kept;
  };
  const Case cases[] = {
      {"V2AuthToken", R"({"token": "tok-123", "current": true})", {R"("token": "tok-123")"}, R"("current": true)"},
      {"PasswortPatch",
       R"({"password": "old-pw", "new_password": "new-pw"})",
       {R"("password": "old-pw")", R"("new_password": "new-pw")"},
       ""},
      {"List<ExamComputer>",
       R"([{"name": "Raum 2", "admin_password": "adm-pw", "connection_code": null}])",
       {R"("admin_password": "adm-pw")"},
       R"("connection_code": null)"},
      {"V2StudentLanguagePatch", R"({"language_id": "de"})", {}, R"("language_id": "de")"},
  };
  for (const Case& c : cases) {
    const Outcome hidden = modelcheck({c.type}, c.input);
    const Outcome shown = modelcheck({"--show-secrets", c.type}, c.input);
    ASSERT_EQ(hidden.exitCode, 0) << c.type << hidden.err.toStdString();
    ASSERT_EQ(shown.exitCode, 0) << c.type << shown.err.toStdString();
    // Counting the masks proves that nothing else was masked: the ExamComputer case has one
    // password and one null code, so exactly one "***" may appear.
    EXPECT_EQ(hidden.out.count(R"(": "***")"), c.hidden.size()) << hidden.out.toStdString();
    for (const QString& line : c.hidden) {
      EXPECT_TRUE(shown.out.contains(line)) << shown.out.toStdString();
      // Searches for the value alone, since the key is still printed: "token": "tok-123" is cut at
      // the first ": " to "tok-123", with its quotes.
      EXPECT_FALSE(hidden.out.contains(line.section(": ", 1))) << hidden.out.toStdString();
    }
    EXPECT_TRUE(hidden.out.contains(c.kept) && shown.out.contains(c.kept)) << hidden.out.toStdString();
  }
  // Here the secret sits two levels down, in a list inside "edges".
  const Outcome user = modelcheck({"User"}, R"({"edges": {"auth_tokens": [{"token": "tok-9", "current": true}]}})");
  EXPECT_TRUE(user.out.contains(R"("token": "***")")) << user.out.toStdString() << user.err.toStdString();
  EXPECT_FALSE(user.out.contains("tok-9"));
}

// Exit code 2 covers a relation object that has no registry entry, a call without a type, and a
// misspelt option, which must not pass as a type or be ignored. A plain list such as List<int> is
// accepted; simplified() folds the line breaks of the printed JSON into single spaces.
TEST(Modelcheck, RefusesUnknownTypes) {
  EXPECT_EQ(modelcheck({"UserEdges"}, "{}").exitCode, 2);
  EXPECT_EQ(modelcheck({}, "{}").exitCode, 2);
  EXPECT_EQ(modelcheck({"--show-secret", "User"}, "{}").exitCode, 2);
  EXPECT_EQ(modelcheck({"List<int>"}, "[1, 2.5]").out.simplified(), "[ 1, 2 ]");
}

}  // namespace
