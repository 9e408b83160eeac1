/*
 * Writes a desktop entry for the nuvra scheme, then runs xdg-mime to make it the default handler.
 * registerUrlScheme awaits the registry's registerScheme, which saves the file before it runs the
 * program, because xdg-mime is given that file's name. Failures travel up as exceptions and end in
 * registerUrlScheme's log.
 */
#include "scheme_registry.h"

#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <qcoroprocess.h>

#include <algorithm>
#include <stdexcept>

namespace morvik {

Q_LOGGING_CATEGORY(lcSchemeRegistry, "morvik.platform.scheme")

namespace {

const QString kMimeType = QStringLiteral("x-scheme-handler/nuvra");

// The parameters are taken by value because they must live in the coroutine's frame across each
// co_await; references could outlast the caller's temporaries.
QCoro::Task<int> runProgram(QString program, QStringList arguments) {
  QProcess process;
  auto coProcess = qCoro(process);
  if (!co_await coProcess.start(program, arguments)) co_return -1;
  if (!co_await coProcess.waitForFinished()) co_return -1;
  // A crash also gives -1, as the exit code means nothing after an abnormal end.
  co_return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

QString desktopEntryExecArgument(const QString& executable) {
  // A plain path goes unquoted: xdg-open's own launcher takes the Exec line's first word as the
  // program, quotes and all.
  static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  const bool plain = std::none_of(executable.begin(), executable.end(), [](QChar c) { return reserved.contains(c); });
  // A single % would start a field code such as %u, so /opt/50%/app becomes /opt/50%%/app.
  if (plain) return QString(executable).replace(u'%', QStringLiteral("%%"));
  QString quoted = QStringLiteral("\"");
  for (const QChar c : executable) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
      quoted += u'\\';
    else if (c == u'%')
      quoted += u'%';
    quoted += c;
  }
  quoted += u'"';
  // A second layer of escapes: the entry file's own are undone before the Exec quoting is read, so
  // backslashes from the first pass are doubled. For a$b the first pass gives "a\$b" and this one
  // "a\\$b".
  QString escaped;
  for (const QChar c : quoted) {
    if (c == u'\\')
      escaped += QStringLiteral("\\\\");
    else if (c == u'\n')
      escaped += QStringLiteral("\\n");
    else if (c == u'\r')
      escaped += QStringLiteral("\\r");
    else if (c == u'\t')
      escaped += QStringLiteral("\\t");
    else
      escaped += c;
  }
  return escaped;
}

QString desktopEntryText(const QString& executable) {
  // The two-argument arg() fills both markers in one pass, so a path that holds "%%2" is not
  // mistaken for a marker, as it could be with chained calls. %u is no marker to arg() and stays
  // for the launcher.
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Morvik\n"
             "NoDisplay=true\n"
             "Exec=%1 %u\n"
             "MimeType=%2;\n")
      .arg(desktopEntryExecArgument(executable), kMimeType);
}

DesktopEntrySchemeRegistry::DesktopEntrySchemeRegistry(QString applicationsFolder, RunProgram run)
    : applicationsFolder_(std::move(applicationsFolder)), run_(std::move(run)) {}

QCoro::Task<> DesktopEntrySchemeRegistry::registerScheme(QString executable) {
  if (!QDir().mkpath(applicationsFolder_))
    throw std::runtime_error("cannot create " + applicationsFolder_.toStdString());
  QSaveFile file(QDir(applicationsFolder_).filePath(kFileName));
  if (!file.open(QIODevice::WriteOnly) || file.write(desktopEntryText(executable).toUtf8()) < 0 || !file.commit())
    throw std::runtime_error("cannot write the desktop entry: " + file.errorString().toStdString());
  // The task is made before it is awaited: GCC 12 mishandles the temporaries of an expression
  // that holds a co_await (a list of them does not compile, single ones are destroyed twice).
  QCoro::Task<int> run = run_(QStringLiteral("xdg-mime"), {QStringLiteral("default"), kFileName, kMimeType});
  const int exitCode = co_await std::move(run);
  if (exitCode != 0) throw std::runtime_error("xdg-mime default ended with " + std::to_string(exitCode));
}

std::unique_ptr<SchemeRegistry> systemSchemeRegistry() {
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return std::make_unique<DesktopEntrySchemeRegistry>(QDir(dataHome).filePath(QStringLiteral("applications")),
                                                      &runProgram);
}

// The registry is owned by this coroutine's frame, which keeps it alive while the awaited task
// still uses its members.
QCoro::Task<> registerUrlScheme(std::unique_ptr<SchemeRegistry> registry, QString executable) {
  try {
    QCoro::Task<> registration = registry->registerScheme(executable);
    co_await std::move(registration);
  } catch (const std::exception& error) {
    qCWarning(lcSchemeRegistry) << "the nuvra:// scheme is not registered:" << error.what();
  }
}

}  // namespace morvik
