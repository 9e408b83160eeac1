#pragma once
// What a picture of a page must show for the journeys and the gallery: something drawn on the
// page under test (not a blank area of a handful of colours) and the window's caption buttons at
// its top right, where the page has them.

#include <QImage>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace morvik::test {

// The page under test in a window: the current page of the innermost stack view that is shown,
// or the whole content when there is none.
QQuickItem* pageUnderTest(QQuickWindow* window);

// What is wrong with `shot`, the window's picture cut to `shown` (an item of it), or empty:
// "blank" when the page under test draws fewer than a handful of colours; "no caption
// buttons" when `captionExpected` and no caption buttons are shown at the window's top right.
QString shotProblem(QQuickWindow* window, const QImage& shot, const QQuickItem* shown, bool captionExpected);

// Whether the window shows a page with caption buttons (an app bar), whether or not the buttons
// themselves are shown.
bool hasCaptionButtons(QQuickWindow* window);

}  // namespace morvik::test
