#pragma once
// The checks of a journey's step for QML (the singleton "Checks"): its picture saved and looked
// at, and the QML warnings that fail it.

#include <QObject>
#include <QString>
#include <QStringList>

class QQuickItem;

namespace morvik::test {

class JourneyChecks : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The path of a picture of this journey's step, its folder made.
  Q_INVOKABLE QString artifact(const QString& journey, const QString& step) const;
  // Waits until the item's window has come to rest, saves the item's picture at `path` and
  // returns what is wrong with it (shotProblem), or empty.
  Q_INVOKABLE QString shoot(QQuickItem* item, const QString& path, bool captionExpected) const;
  // For TestCase.failOnWarning in each case's init().
  Q_INVOKABLE QString failingQmlWarningPattern() const;
  // The failing QML warnings printed outside the cases (while the test file loaded).
  Q_INVOKABLE QStringList takeQmlWarnings() const;
};

}  // namespace morvik::test
