/*
 * Checks how a later launch finds and talks to the instance that is already running on Linux. One
 * channel claims the lock and answers for its window, and another connects to it by window title
 * and sends short text requests. The second half checks the folder both sides meet in: the runtime
 * folder if there is one, else a private folder per user that is refused if others could have a
 * hand in it.
 */
#include "platform/linux/instance_channel.h"
#include "plugins/app_links_plugin.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A later launch runs in its own thread with blocking calls, while the holder's event loop runs
// here.
class InstanceChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    // Set before a test creates its first channel, so each test has a folder of its own and no
    // lock is shared with another test.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    window.setTitle(QStringLiteral("Morvik"));
  }

  void asLaterLaunch(const std::function<void(InstanceChannel&)>& launch) {
    std::atomic<bool> done = false;
    std::thread thread([&] {
      InstanceChannel later;
      launch(later);
      done = true;
    });
    // The wait keeps this thread's event loop turning so that the holder can answer. Joining
    // straight away would block that loop while the later launch waits for its reply. Results
    // written by the thread are read only after the join.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 20000));
    thread.join();
  }

  QTemporaryDir runtime;
  QQuickWindow window;
};

// Both channels live in one process, so the lock must also exclude its own process; a lock owned
// per process, as with fcntl, would let the second one in.
TEST_F(InstanceChannelTest, OnlyOneLaunchClaimsTheLock) {
  InstanceChannel first;
  EXPECT_TRUE(first.claim());
  InstanceChannel second;
  EXPECT_FALSE(second.claim());
}

TEST_F(InstanceChannelTest, TheHolderAnswersALaterLaunch) {
  InstanceChannel holder;
  ASSERT_TRUE(holder.claim());
  holder.setWindow(&window);
  AppLinksPlugin appLinks({});
  QSignalSpy links(&appLinks, &AppLinksPlugin::linkReceived);

  bool found = false;
  std::optional<QByteArray> state, link, show, unknown;
  asLaterLaunch([&](InstanceChannel& later) {
    found = later.connectToHolder(QStringLiteral("morvik"));  // the search ignores case
    state = later.request("state");
    // Base64 keeps any link free of spaces and line breaks inside the request.
    link = later.request("link " + QByteArray("nuvra://question/5").toBase64());
    show = later.request("show 1");
    unknown = later.request("quit");
  });

  EXPECT_TRUE(found);
  EXPECT_EQ(state, QByteArray("normal"));
  EXPECT_EQ(link, QByteArray("ok"));
  EXPECT_EQ(show, QByteArray("ok"));
  EXPECT_EQ(unknown, QByteArray("error"));
  ASSERT_EQ(links.size(), 1);
  EXPECT_EQ(links.first().first().toString(), "nuvra://question/5");
  // The window was never shown here, so only the "show 1" request can have made it visible.
  EXPECT_TRUE(window.isVisible());
}

// The holder has the lock and a window, but the title "doskel" does not match the one searched
// for.
TEST_F(InstanceChannelTest, AnExamWindowIsNotFound) {
  InstanceChannel holder;
  ASSERT_TRUE(holder.claim());
  window.setTitle(QStringLiteral("doskel"));
  holder.setWindow(&window);
  // Starting from true makes the test fail as well if the launch never runs.
  bool found = true;
  asLaterLaunch([&](InstanceChannel& later) { found = later.connectToHolder(QStringLiteral("morvik")); });
  EXPECT_FALSE(found);
}

TEST_F(InstanceChannelTest, NoHolderMeansNothingFound) {
  bool found = true;
  asLaterLaunch([&](InstanceChannel& later) { found = later.connectToHolder(QStringLiteral("morvik")); });
  EXPECT_FALSE(found);
}

}  // namespace

namespace {

TEST(InstanceFolderTest, TheRuntimeFolderElseAPrivateFolderOfOurOwn) {
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  // A given runtime folder is returned as it is, whoever owns it.
  EXPECT_EQ(instanceFolder(QStringLiteral("/run/user/7"), temporary.path(), ::getuid()), QStringLiteral("/run/user/7"));

  const QString own = temporary.filePath(QStringLiteral("morvik-%1").arg(::getuid()));
  EXPECT_EQ(instanceFolder({}, temporary.path(), ::getuid()), own);
  EXPECT_EQ(QFileInfo(own).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
  EXPECT_EQ(instanceFolder({}, temporary.path(), ::getuid()), own) << "found again on the next launch";
}

TEST(InstanceFolderTest, AFolderThatIsNotPrivatelyOursIsRefused) {
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QString own = temporary.filePath(QStringLiteral("morvik-%1").arg(::getuid()));
  const QByteArray path = QFile::encodeName(own);

  // The umask can only take bits away; a common 022 leaves 0755 as it is.
  ASSERT_EQ(::mkdir(path.constData(), 0755), 0);  // others may enter
  EXPECT_EQ(instanceFolder({}, temporary.path(), ::getuid()), std::nullopt);
  ASSERT_EQ(::rmdir(path.constData()), 0);

  ASSERT_TRUE(QDir().mkpath(temporary.filePath(QStringLiteral("elsewhere"))));
  ASSERT_TRUE(QFile::link(temporary.filePath(QStringLiteral("elsewhere")), own));  // a planted link
  EXPECT_EQ(instanceFolder({}, temporary.path(), ::getuid()), std::nullopt);
  // Removes the link and not its target, which frees the name for the next folder.
  ASSERT_TRUE(QFile::remove(own));

  // Another user's folder under our name: only root can place one for the test.
  ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
  // The mode is already 0700, so the owner is the only thing left to refuse.
  if (::chown(path.constData(), ::getuid() + 1, ::getgid()) != 0) GTEST_SKIP() << "cannot give a folder away";
  EXPECT_EQ(instanceFolder({}, temporary.path(), ::getuid()), std::nullopt);
}

}  // namespace
