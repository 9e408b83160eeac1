#include "view_settling.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlContext>
#include <QQuickItem>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

#include <vector>

namespace morvik::test {
namespace {

// Image.Loading and Loader.Loading.
constexpr int kStatusLoading = 2;

bool isAnimation(const QObject* object) { return object->inherits("QQuickAbstractAnimation"); }

// An animation inside a group runs as its group does, whatever its own `running` says.
const QObject* outermostAnimation(const QObject* animation) {
  for (const QObject* parent = animation->parent(); parent && isAnimation(parent); parent = parent->parent())
    animation = parent;
  return animation;
}

// A run longer than this is a pose held for a picture (a morph stopped half way), not a move
// to wait for.
constexpr int kLongestRunMs = 60'000;

bool runsEndlessly(const QObject* animation) {
  // Animation.Infinite reads back as a negative count.
  if (animation->property("loops").toInt() < 0) return true;
  const QVariant duration = animation->property("duration");
  return duration.isValid() && duration.toDouble() > kLongestRunMs;
}

bool isOnItsWay(const QObject* object) {
  // A C++ animation (the theme's fade of its colours).
  if (const auto* animation = qobject_cast<const QAbstractAnimation*>(object))
    return animation->state() == QAbstractAnimation::Running && animation->loopCount() >= 0;
  if (object->inherits("QQuickImageBase") || object->inherits("QQuickLoader"))
    return object->property("status").toInt() == kStatusLoading;
  if (isAnimation(object)) {
    const QObject* animation = outermostAnimation(object);
    return animation->property("running").toBool() && !animation->property("paused").toBool() &&
           !runsEndlessly(animation);
  }
  // A transition's own `running` can stay set after a page it moved went away mid-way; the
  // stack views that run them say `busy` (below), and a popup is fully open or closed.
  if (object->inherits("QQuickPopup"))
    return object->property("visible").toBool() && !object->property("opened").toBool();
  if (object->inherits("QQuickFlickable")) return object->property("moving").toBool();
  if (object->inherits("QQmlTimer")) return object->property("running").toBool() && !object->property("repeat").toBool();
  // A controller's or a stack view's own word for work still going on.
  const int busy = object->metaObject()->indexOfProperty("busy");
  return busy >= 0 && object->metaObject()->property(busy).read(object).toBool();
}

// The object's class, name and the QML file it was made in, for a warning.
QString describe(const QObject* object) {
  if (!object) return QStringLiteral("?");
  QString text = QString::fromLatin1(object->metaObject()->className());
  if (!object->objectName().isEmpty()) text += QStringLiteral(" \"%1\"").arg(object->objectName());
  if (const QQmlContext* context = qmlContext(object)) text += QStringLiteral(" in ") + context->baseUrl().toString();
  return text;
}

std::vector<QPointer<const QObject>>& alsoWaitedFor() {
  static std::vector<QPointer<const QObject>> objects;
  return objects;
}

}  // namespace

void alsoWaitFor(const QObject* object) { alsoWaitedFor().push_back(object); }

const QObject* unsettledObject(const QObject* root) {
  // Delegates and popups need not be QObject children of the items they show in, so the
  // visual tree is walked beside the object tree.
  QSet<const QObject*> seen;
  std::vector<const QObject*> pending{root};
  while (!pending.empty()) {
    const QObject* object = pending.back();
    pending.pop_back();
    if (!object || seen.contains(object)) continue;
    seen.insert(object);
    if (isOnItsWay(object)) return object;
    for (const QObject* child : object->children()) pending.push_back(child);
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
      for (const QQuickItem* child : item->childItems()) pending.push_back(child);
    if (const auto* window = qobject_cast<const QQuickWindow*>(object)) pending.push_back(window->contentItem());
  }
  return nullptr;
}

bool waitUntilSettled(QQuickWindow* window, std::chrono::milliseconds limit) {
  constexpr std::chrono::milliseconds kCheckEvery{30};
  QElapsedTimer elapsed;
  elapsed.start();
  int restingChecks = 0;
  const QObject* moving = nullptr;
  while (elapsed.elapsed() < limit.count()) {
    // Whatever was just asked for (a page shown, a dialog opened) starts in the next turns of
    // the event loop, so every check comes after one.
    QEventLoop loop;
    QTimer::singleShot(kCheckEvery, &loop, &QEventLoop::quit);
    loop.exec();
    moving = unsettledObject(window);
    for (auto other = alsoWaitedFor().cbegin(); !moving && other != alsoWaitedFor().cend(); ++other)
      moving = unsettledObject(*other);
    restingChecks = moving ? 0 : restingChecks + 1;
    if (restingChecks == 2) return true;
  }
  qWarning("view still unsettled after %lld ms: %s", static_cast<long long>(limit.count()), qPrintable(describe(moving)));
  return false;
}

}  // namespace morvik::test
