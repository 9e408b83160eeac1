#include "view_controller.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

namespace {

// The window is shown (through the next-frame callback) only once the app library's view is
// in its content item, whether the entry routine put it there or the view came later.
TEST(ViewController, IsReadyOnceTheViewIsInTheWindow) {
  for (const bool viewFirst : {true, false}) {
    SCOPED_TRACE(viewFirst ? "view put in by the entry routine" : "view put in later");
    QQuickWindow window;
    ViewController controller(host::EngineBundle{}, QString(), &window);
    bool ready = false;
    controller.setNextFrameCallback([&] { ready = true; });
    QQuickItem view;
    if (viewFirst) view.setParentItem(window.contentItem());

    controller.forceRedraw();
    QTest::qWait(20);
    EXPECT_EQ(ready, viewFirst);
    view.setParentItem(window.contentItem());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ready; }, 1000));
    view.setParentItem(nullptr);
  }
}

}  // namespace
