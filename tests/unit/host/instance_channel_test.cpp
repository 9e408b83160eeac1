#include "platform/linux/instance_channel.h"
#include "plugins/app_links_plugin.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// A later launch runs in its own thread with blocking calls, while the holder's event loop runs
// here.
class InstanceChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 20000));
    thread.join();
  }

  QTemporaryDir runtime;
  QQuickWindow window;
};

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
  EXPECT_TRUE(window.isVisible());
}

TEST_F(InstanceChannelTest, AnExamWindowIsNotFound) {
  InstanceChannel holder;
  ASSERT_TRUE(holder.claim());
  window.setTitle(QStringLiteral("doskel"));
  holder.setWindow(&window);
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
