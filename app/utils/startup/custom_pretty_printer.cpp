/*
 * Formats Qt log records and writes them to stderr once setUpLogging has installed the handler.
 */
#include "custom_pretty_printer.h"

#include <QLoggingCategory>

#include <cstdio>

namespace morvik {
namespace {

QString prefix(QtMsgType level) {
  switch (level) {
    case QtDebugMsg:
      return QStringLiteral("🐛 ");
    case QtInfoMsg:
      return QStringLiteral("👻 ");
    case QtWarningMsg:
      return QStringLiteral("⚠️ ");
    case QtCriticalMsg:
      return QStringLiteral("‼️ ");
    // Of Qt's levels, only the fatal one is left for this case.
    default:
      return QStringLiteral("🤔 ");
  }
}

}  // namespace

// An Info record "ready" at 09:05:07 gives "👻 09:05:07 ready"; the time is passed in, so the
// result depends on the arguments alone.
QString CustomPrettyPrinter::line(QtMsgType level, const QTime& time, const QString& message) {
  return prefix(level) + time.toString(QStringLiteral("HH:mm:ss")) + u' ' + message;
}

void CustomPrettyPrinter::onLog(QtMsgType level, const QMessageLogContext&, const QString& message) {
  const QByteArray text = line(level, QTime::currentTime(), message).toUtf8();
  std::fprintf(stderr, "%s\n", text.constData());
  // Qt ends the process after a fatal message's handler returns, so the line has to be out by
  // then.
  std::fflush(stderr);
}

void setUpLogging() {
  // QT_LOGGING_RULES still wins, so a developer can lower the level without rebuilding.
  QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
  qInstallMessageHandler(&CustomPrettyPrinter::onLog);
}

}  // namespace morvik
