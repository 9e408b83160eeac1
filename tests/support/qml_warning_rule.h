#pragma once
// The rule of the journeys and the gallery: any warning about our QML fails the test (a binding
// loop, "Unable to assign", a cyclic import, a TypeError, "Cannot open", any warning naming a
// line of a QML file), except the few that are Qt's own and harmless, listed with their reason
// in qml_warning_rule.cpp.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace morvik::test {

// Whether the message is a warning about QML that a test fails on.
bool isFailingQmlWarning(QtMsgType type, const QString& message);

// The same rule as one regular expression (ECMAScript and PCRE alike), for
// TestCase.failOnWarning.
QString failingQmlWarningPattern();

// Collects the failing QML warnings that the process prints from now on (each still printed).
// Qt's test logger puts a handler of its own in place while a Qt Quick Test case runs, so in a
// test runner it collects what comes before and between the cases.
class QmlWarningLog {
 public:
  static void install();
  // The warnings collected since the last call.
  static QStringList take();
};

}  // namespace morvik::test
