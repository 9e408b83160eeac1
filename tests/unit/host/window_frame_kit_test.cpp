/*
 * Checks the window-frame kit on a real QQuickWindow, driven from two sides: the host's calls on
 * the kit and the WindowFrameApi functions. Each test configures the kit, attaches the window, and
 * only then reports the view ready or sets the lock.
 */
#include "window_frame_kit.h"
#include "startup/host_constants.h"
#include "window_frame_api.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

class WindowFrameKitTest : public ::testing::Test {
 protected:
  // The kit is one object shared by all the tests. It has to let go of the window before the
  // fixture destroys it, and drop the lock, or the next test would start with both.
  void TearDown() override {
    kit.attach(nullptr);
    kit.setLocked(false);
  }
  WindowFrameKit& kit = WindowFrameKit::instance();
  QQuickWindow window;
};

TEST_F(WindowFrameKitTest, HiddenStartupLeavesShowingToTheApp) {
  kit.configure(host::kFrameCustom | host::kFrameHiddenAtStartup);
  kit.attach(&window);
  EXPECT_TRUE(window.flags() & Qt::FramelessWindowHint);
  int calls = 0;
  // The lambda captures nothing and gets its counter through the context pointer.
  WindowFrameApi.whenReady([](void* count) { ++*static_cast<int*>(count); }, &calls);

  kit.viewReady();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(WindowFrameApi.isReady());
  WindowFrameApi.show();
  EXPECT_TRUE(window.isVisible());
  // Registered after readiness: runs at once.
  WindowFrameApi.whenReady([](void* count) { ++*static_cast<int*>(count); }, &calls);
  EXPECT_EQ(calls, 2);
}

TEST_F(WindowFrameKitTest, NormalStartupShowsTheWindowAndIsReadyAtItsFirstFrame) {
  kit.configure(host::kFrameCustom);
  kit.attach(&window);
  window.resize(200, 100);
  bool ready = false;
  kit.whenReady([&] { ready = true; });

  kit.viewReady();
  EXPECT_TRUE(window.isVisible());
  // The frame is drawn from the event loop, so readiness has to be waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ready; }, 5000));
  EXPECT_EQ(WindowFrameApi.startupFlags(), host::kFrameCustom);
}

TEST_F(WindowFrameKitTest, LockedWindowKeepsItsGeometryButCanBeMaximised) {
  kit.configure(host::kFrameCustom);
  kit.attach(&window);
  window.setGeometry(0, 0, 640, 480);
  window.setWindowStates(Qt::WindowFullScreen);
  kit.setLocked(true);

  // Under the lock 1280x720 leaves the window at 640x480, and restore does not end full screen.
  // Maximising is still accepted, beside the full-screen state.
  WindowFrameApi.setSize(1280, 720);
  WindowFrameApi.setPosition(50, 50);
  WindowFrameApi.restore();
  WindowFrameApi.maximize();
  EXPECT_EQ(window.size(), QSize(640, 480));
  EXPECT_EQ(window.position(), QPoint(0, 0));
  EXPECT_TRUE(window.windowStates() & Qt::WindowFullScreen);
  EXPECT_TRUE(WindowFrameApi.isMaximized());

  kit.setLocked(false);
  // The same kind of call works again, so the lock was what held it back.
  WindowFrameApi.setSize(300, 200);
  EXPECT_EQ(window.size(), QSize(300, 200));
}

}  // namespace
