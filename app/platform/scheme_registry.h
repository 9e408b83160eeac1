#pragma once
// Makes the system start this program for "nuvra://" links: written at every start with the
// running executable, so that a moved program is found again.

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace morvik {

class SchemeRegistry {
 public:
  virtual ~SchemeRegistry() = default;
  // Throws std::runtime_error naming what failed.
  virtual QCoro::Task<> registerScheme(QString executable) = 0;
};

// Linux: a desktop entry that handles the scheme, hidden from menus, written atomically into
// `<data home>/applications/`, then made the scheme's default handler through xdg-mime.
class DesktopEntrySchemeRegistry : public SchemeRegistry {
 public:
  // Runs a program with arguments; gives its exit code (-1 when it could not be started).
  using RunProgram = std::function<QCoro::Task<int>(QString program, QStringList arguments)>;

  static inline const QString kFileName = QStringLiteral("morvik-nuvra.desktop");

  DesktopEntrySchemeRegistry(QString applicationsFolder, RunProgram run);

  QCoro::Task<> registerScheme(QString executable) override;

 private:
  QString applicationsFolder_;
  RunProgram run_;
};

// The desktop entry's text for the executable.
QString desktopEntryText(const QString& executable);
// The executable as one argument of an Exec key: a path without reserved characters as it is,
// any other in double quotes with ", `, $ and \ escaped; % doubled; then the file's own escapes
// of \ and line breaks.
QString desktopEntryExecArgument(const QString& executable);

// The registry of this system: the desktop entry on Linux.
std::unique_ptr<SchemeRegistry> systemSchemeRegistry();

// Registers the scheme for the running program; a failure is logged as a warning, nothing is
// shown.
QCoro::Task<> registerUrlScheme(std::unique_ptr<SchemeRegistry> registry, QString executable);

}  // namespace morvik
