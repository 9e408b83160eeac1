// modelcheck, the output for people, never shows the passwords and tokens of staff records:
// each is printed as "***" unless asked for, also deep inside a colleague's relations.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

namespace {

struct Outcome {
  int exitCode;
  QString out;
};

// Closing the write channel gives the tool its end of input; without it, a tool that reads to the
// end would wait until the 30 seconds are over. Standard error is not part of the outcome.
Outcome modelcheck(const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  process.start(QStringLiteral(MODELCHECK_PATH), arguments);
  process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(30000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// The list must name every secret in the input exactly once, because its size is compared with the
// number of masked values.
struct Case {
  const char* type;
  QByteArray input;
  QStringList secrets;
};

// An unreadable fixture gives empty input instead of stopping here, and the failure then shows in
// the checks on the Employee case.
QByteArray colleague() {
  QFile file(QStringLiteral(STAFF_FIXTURES_DIR "/colleague_with_secrets.json"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StaffSecrets, ModelcheckPrintsEverySecretAsStars) {
  const Case cases[] = {
      {"Employee", colleague(), {"dash-pw-1", "dash-token-1", "dash-token-2", "mail-pw-1", "owner-delete-pw"}},
      {"EmployeeDashboardAccessPost", R"({"username": "k.b", "password": "pw-new"})", {"pw-new"}},
      {"EmployeeDashboardAuthPost",
       R"({"username": "k.b", "password": "pw-old", "new_password": "pw-new"})",
       {"pw-old", "pw-new"}},
      {"EmployeeDashboardPasswordPatch", R"({"password": "pw-new"})", {"pw-new"}},
      {"EmployeeUserSuggestion", R"({"username_suggestion": "k.b", "password_suggestion": "pw-sug"})", {"pw-sug"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const Outcome hidden = modelcheck({c.type}, c.input);
    const Outcome shown = modelcheck({"--show-secrets", c.type}, c.input);
    ASSERT_EQ(hidden.exitCode, 0) << hidden.out.toStdString();
    ASSERT_EQ(shown.exitCode, 0) << shown.out.toStdString();
    // Counting the stars catches a masked field that the list does not name, such as a sixth one
    // in the Employee record, which the search for known secrets would miss.
    EXPECT_EQ(hidden.out.count(QStringLiteral("\"***\"")), c.secrets.size()) << hidden.out.toStdString();
    EXPECT_FALSE(shown.out.contains(QStringLiteral("\"***\""))) << shown.out.toStdString();
    // The second run shows that the secrets reach the output at all. Without it, a tool that
    // dropped the fields would pass the first check.
    for (const QString& secret : c.secrets) {
      EXPECT_FALSE(hidden.out.contains(secret)) << secret.toStdString();
      EXPECT_TRUE(shown.out.contains(secret)) << secret.toStdString();
    }
  }
}

// Only password is given, so new_password is printed as null and a reader can tell an unset secret
// from a hidden one.
TEST(StaffSecrets, ANullSecretStaysNull) {
  const Outcome hidden = modelcheck({"EmployeeDashboardAuthPost"}, R"({"password": "pw-old"})");
  EXPECT_TRUE(hidden.out.contains(QStringLiteral(R"("new_password": null)"))) << hidden.out.toStdString();
}

}  // namespace
