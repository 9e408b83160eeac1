/*
 * Lets QML test cases save a picture of one item once its window is at rest, have it judged by
 * shotProblem, and ask for the QML warnings that count as failures.
 */
#include "journey_checks.h"

#include "qml_warning_rule.h"
#include "shot_checks.h"
#include "view_settling.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

namespace morvik::test {

QString JourneyChecks::artifact(const QString& journey, const QString& step) const {
  // MORVIK_JOURNEY_ARTIFACTS has to be set: without it the folder would be "/" and the journey's
  // name, at the root of the file system.
  const QDir folder(qEnvironmentVariable("MORVIK_JOURNEY_ARTIFACTS") + u'/' + journey);
  folder.mkpath(QStringLiteral("."));
  return folder.filePath(step + QStringLiteral(".png"));
}

QString JourneyChecks::shoot(QQuickItem* item, const QString& path, bool captionExpected) const {
  if (!item || !item->window()) return QStringLiteral("no item in a window to shoot");
  if (!waitUntilSettled(item->window())) return QStringLiteral("the view did not come to rest");
  // Measured only after the view has settled, since an animation could still move the item. The
  // rectangle is rounded outwards: a left edge at 10.4 starts at pixel 10.
  const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
  const QImage shot = item->window()->grabWindow().copy(area);
  if (shot.isNull() || !shot.save(path)) return QStringLiteral("the picture could not be saved at ") + path;
  return shotProblem(item->window(), shot, item, captionExpected);
}

QString JourneyChecks::failingQmlWarningPattern() const { return morvik::test::failingQmlWarningPattern(); }

QStringList JourneyChecks::takeQmlWarnings() const { return QmlWarningLog::take(); }

}  // namespace morvik::test

#include "moc_journey_checks.cpp"
