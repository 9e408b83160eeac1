/*
 * Judges a window's picture by combining its pixels with the live item tree. The tree gives the
 * innermost shown stack page, whose area is moved into the picture's coordinates and searched for
 * distinct colours. Caption buttons are then looked up in the tree by class name and position, not
 * in the pixels. The window must therefore still be in the state it had when the picture was
 * taken.
 */
#include "shot_checks.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <vector>

namespace morvik::test {
namespace {

// A page that draws anything (a text's smoothed edges, an icon, a picture) shows far more
// colours than this; a blank one shows its background and perhaps a line or two.
constexpr int kFewestColours = 6;

// isVisible() already accounts for hidden ancestors, but opacity is held per item, so a
// transparent ancestor has to be looked for up the parent chain.
bool isShown(const QQuickItem* item) {
  if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
  for (const QQuickItem* at = item; at; at = at->parentItem())
    if (at->opacity() <= 0) return false;
  return true;
}

// The items under `root`, the root first and each item before its children.
std::vector<QQuickItem*> itemsUnder(QQuickItem* root) {
  std::vector<QQuickItem*> items;
  std::vector<QQuickItem*> pending{root};
  while (!pending.empty()) {
    QQuickItem* item = pending.back();
    pending.pop_back();
    items.push_back(item);
    const QList<QQuickItem*> children = item->childItems();
    // Pushed in reverse because the last one pushed is popped first; the children then come out in
    // their own order.
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(*child);
  }
  return items;
}

QQuickItem* shownStackPage(QQuickItem* root) {
  for (QQuickItem* item : itemsUnder(root)) {
    // The root is passed over so that a page which is itself a stack view leads on to the stack
    // inside it rather than to itself.
    if (item == root || !item->inherits("QQuickStackView") || !isShown(item)) continue;
    auto* page = item->property("currentItem").value<QQuickItem*>();
    if (page && isShown(page)) return page;
  }
  return nullptr;
}

bool isCaption(const QQuickItem* item) {
  // Base types are tried too, and only the start of the name is compared, because QML adds a
  // suffix to the class names it generates.
  for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
    const QLatin1String name(type->className());
    if (name.startsWith(QLatin1String("WindowCaption")) || name.startsWith(QLatin1String("WindowButtons")))
      return true;
  }
  return false;
}

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// Needs 32-bit pixels and an area inside the image, as the scan lines are read unchecked. Counting
// stops at the threshold, so a larger number is never returned.
int coloursIn(const QImage& image, const QRect& area) {
  QSet<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      colours.insert(line[x]);
      if (colours.size() >= kFewestColours) return int(colours.size());
    }
  }
  return int(colours.size());
}

}  // namespace

QQuickItem* pageUnderTest(QQuickWindow* window) {
  QQuickItem* page = window->contentItem();
  while (QQuickItem* inner = shownStackPage(page)) page = inner;
  return page;
}

bool hasCaptionButtons(QQuickWindow* window) {
  for (const QQuickItem* item : itemsUnder(window->contentItem()))
    if (isCaption(item) && item->parentItem() && isShown(item->parentItem())) return true;
  return false;
}

QString shotProblem(QQuickWindow* window, const QImage& shot, const QQuickItem* shown, bool captionExpected) {
  const QRectF shownArea = sceneRect(shown);
  const QImage image = shot.convertToFormat(QImage::Format_ARGB32);
  // With the shown item at (100, 50) and the page at (120, 80), the page starts at (20, 30) in the
  // picture. One picture pixel counts as one scene unit, and the intersection keeps the pixel
  // reads in bounds.
  const QRect pageArea =
      sceneRect(pageUnderTest(window)).translated(-shownArea.topLeft()).toAlignedRect().intersected(image.rect());
  if (pageArea.isEmpty() || coloursIn(image, pageArea) < kFewestColours)
    return QStringLiteral("blank: the page under test draws fewer than %1 colours").arg(kFewestColours);

  if (!captionExpected) return {};
  for (const QQuickItem* item : itemsUnder(window->contentItem())) {
    if (!isCaption(item) || !isShown(item)) continue;
    const QRectF area = sceneRect(item);
    // Two units of slack on each edge: against a right edge of 1280, a caption ending at 1278
    // passes and one at 1277 does not.
    if (std::abs(area.right() - shownArea.right()) <= 2 && std::abs(area.top() - shownArea.top()) <= 2) return {};
  }
  return QStringLiteral("no caption buttons at the window's top right");
}

}  // namespace morvik::test
