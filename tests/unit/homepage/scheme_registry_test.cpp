/*
 * Checks how the program makes itself the handler of its link scheme on a Linux desktop. A path is
 * first turned into an Exec argument, then written into a desktop entry file, and xdg-mime is then
 * run to make that entry the default. The command runner is passed in, so the tests record the
 * command and choose its exit code instead of changing the real desktop.
 */
#include "scheme_registry.h"

#include "run_task.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace morvik;

// A percent sign is doubled even without quotes, since a single one starts a field code. Inside
// quotes two escapings add up: a quote first becomes \" and then, as a string value of the file,
// \\", so one backslash in the path ends up as four.
TEST(SchemeRegistryTest, ExecQuotesOnlyAPathThatNeedsItByTheDesktopEntryRules) {
  const struct {
    const char* path;
    const char* exec;
  } cases[] = {
      {"/opt/morvik/Morvik", "/opt/morvik/Morvik"},
      {"/opt/morvik-1.2/bin_x/Morvik", "/opt/morvik-1.2/bin_x/Morvik"},
      {"/tmp/100%u/Morvik", "/tmp/100%%u/Morvik"},
      {"/home/lena/My Apps/Morvik", R"("/home/lena/My Apps/Morvik")"},
      {R"(/home/lena/"quoted"/Morvik)", R"("/home/lena/\\"quoted\\"/Morvik")"},
      {"/tmp/$HOME/`id`/Morvik", R"("/tmp/\\$HOME/\\`id\\`/Morvik")"},
      {R"(/tmp/back\slash/Morvik)", R"("/tmp/back\\\\slash/Morvik")"},
      {"/tmp/100% u/Morvik", R"("/tmp/100%% u/Morvik")"},
      {"/tmp/line\nbreak/Morvik", R"("/tmp/line\nbreak/Morvik")"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(desktopEntryExecArgument(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

TEST(SchemeRegistryTest, TheEntryIsWrittenThenMadeTheSchemesHandler) {
  QTemporaryDir home;
  const QString folder = home.filePath(u"data/applications"_qs);
  QStringList ran;
  int exitCode = 0;
  // The runner reads exitCode by reference at each run, so setting it later changes what the next
  // registration gets.
  DesktopEntrySchemeRegistry registry(folder, [&](QString program, QStringList arguments) -> QCoro::Task<int> {
    ran << program + u' ' + arguments.join(u' ');
    co_return exitCode;
  });
  test::runTask(registry.registerScheme(u"/home/lena/My \"Apps\"/Morvik"_qs));

  QFile file(QDir(folder).filePath(u"morvik-nuvra.desktop"_qs));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.startsWith(u"[Desktop Entry]\n"_qs));
  EXPECT_TRUE(text.contains(u"\nNoDisplay=true\n"_qs));
  EXPECT_TRUE(text.contains(u"\nMimeType=x-scheme-handler/nuvra;\n"_qs));
  EXPECT_TRUE(text.contains(uR"(
Exec="/home/lena/My \\"Apps\\"/Morvik" %u
)"_qs));
  EXPECT_EQ(ran, QStringList{u"xdg-mime default morvik-nuvra.desktop x-scheme-handler/nuvra"_qs});

  // Every start writes it again, for a moved program too.
  test::runTask(registry.registerScheme(u"/opt/Morvik"_qs));
  // Closing and opening again reads the entry from its start, as the second registration left it.
  file.close();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(u"\nExec=/opt/Morvik %u\n"_qs));

  exitCode = 3;
  // A command that ends with a non-zero code must surface as an exception, not pass as a
  // registration.
  EXPECT_THROW(test::runTask(registry.registerScheme(u"/opt/Morvik"_qs)), std::runtime_error);
}
