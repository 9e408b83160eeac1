#include "qml_warning_rule.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace morvik::test {
namespace {

// What a warning about QML says: the engine names the file and line, the type loader a cyclic
// import, and the kinds below come from bindings and scripts.
const char* const kQmlWarningMarks[] = {R"(\.qml:\d+)",    "Cyclic dependency detected", "Binding loop detected",
                                        "Unable to assign", "TypeError",                  "ReferenceError",
                                        "Cannot open"};

// Qt's own warnings that say nothing wrong about our QML, each a regular expression with the
// reason it is harmless.
struct HarmlessWarning {
  const char* pattern;
  const char* reason;
};
const HarmlessWarning kHarmless[] = {
    {R"(QQuickImage\*?: (?:Error transferring \S+ - server replied|Connection refused|Verbindung verweigert))",
     "a picture that the network does not deliver (a removed picture, the tiles of a map offline) is a state the "
     "views show themselves, with their error picture; Qt's image loader reports the failed download beside"},
};

QString pattern() {
  QStringList marks;
  for (const char* mark : kQmlWarningMarks) marks << QString::fromLatin1(mark);
  QStringList harmless;
  for (const HarmlessWarning& warning : kHarmless) harmless << QString::fromLatin1(warning.pattern);
  return QStringLiteral(R"(^(?![\s\S]*(?:%1))[\s\S]*(?:%2))").arg(harmless.join(u'|'), marks.join(u'|'));
}

QMutex logged;
QStringList collected;
QtMessageHandler printer = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (isFailingQmlWarning(type, message)) {
    QMutexLocker lock(&logged);
    collected << message;
  }
  if (printer) printer(type, context, message);
}

}  // namespace

QString failingQmlWarningPattern() {
  static const QString rule = pattern();
  return rule;
}

bool isFailingQmlWarning(QtMsgType type, const QString& message) {
  static const QRegularExpression rule(failingQmlWarningPattern());
  return (type == QtWarningMsg || type == QtCriticalMsg) && rule.match(message).hasMatch();
}

void QmlWarningLog::install() {
  static const bool installed = [] {
    printer = qInstallMessageHandler(collect);
    return true;
  }();
  Q_UNUSED(installed);
}

QStringList QmlWarningLog::take() {
  QMutexLocker lock(&logged);
  return std::exchange(collected, {});
}

}  // namespace morvik::test
