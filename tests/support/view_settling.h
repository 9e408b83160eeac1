#pragma once
// When a view has come to rest, so that a picture of it shows its final state: no picture or
// page still loading, no animation, scroll or one-shot timer running, no popup on its way in or
// out, no object (a controller, a stack view in a transition) saying it is busy. Endless animations (a busy indicator's)
// and poses held for a picture (a run of more than a minute) never end, so they do not count.

#include <chrono>

class QObject;
class QQuickWindow;

namespace morvik::test {

// An object outside every window's tree whose work a window's rest waits for too (the theme,
// whose colours fade from one look to the next).
void alsoWaitFor(const QObject* object);

// The first object under `root` (itself included) that is still on its way, or null.
const QObject* unsettledObject(const QObject* root);

// Spins the event loop until the window's view has been at rest for two checks in a row; false
// (with a warning naming what still moved) when `limit` passed first. A grab of the window
// then draws its resting state.
bool waitUntilSettled(QQuickWindow* window, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace morvik::test
