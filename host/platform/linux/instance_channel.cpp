/*
 * Both ends of the single-instance channel: a lock file decides which process is the holder, and a
 * local socket lets a later launch talk to it. The holder calls claim() and then setWindow();
 * another process calls connectToHolder() and then request(). Each command is one line, a verb
 * with an optional argument after a space, and gets one line back. Until a window is set, a title
 * request is answered with an empty line and other commands with "error".
 */
#include "instance_channel.h"

#include "engine/plugins/app_links_plugin.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "morvik.host.instance", QtInfoMsg)

namespace {

constexpr int kAnswerTimeoutMs = 5000;  // a holder still starting answers once its loop runs
constexpr qint64 kMaxLineLength = 64 * 1024;

std::optional<QString> processInstanceFolder() {
  std::optional<QString> folder = instanceFolder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                                 QDir::tempPath(), ::getuid());
  if (!folder) qCWarning(lcInstance) << "no private folder for the instance lock; single instance is not kept";
  return folder;
}

}  // namespace

std::optional<QString> instanceFolder(const QString& runtimeFolder, const QString& temporaryFolder, uint userId) {
  if (!runtimeFolder.isEmpty()) return runtimeFolder;
  const QString folder = QDir(temporaryFolder).filePath(QStringLiteral("morvik-%1").arg(userId));
  const QByteArray path = QFile::encodeName(folder);
  // An existing folder is no failure here; the check below judges it by type, owner and mode. Mode
  // 0700 leaves nothing under the mask 077, while 0750 leaves 050 and is refused.
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  struct stat status {};
  // lstat: a link planted under that name is refused, not followed.
  if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != userId ||
      (status.st_mode & 077) != 0)
    return std::nullopt;
  return folder;
}

QByteArray showStateName(Qt::WindowStates states) {
  // Tested first, so a window both minimized and maximized is reported as minimized.
  if (states & Qt::WindowMinimized) return "minimized";
  if (states & Qt::WindowMaximized) return "maximized";
  return "normal";
}

host::ShowState showStateFromName(const QByteArray& name) {
  if (name == "minimized") return host::ShowState::Minimized;
  if (name == "maximized") return host::ShowState::Maximized;
  // Anything else, an empty answer included, counts as normal.
  return host::ShowState::Normal;
}

void applyShowCommand(QQuickWindow* window, int command, bool makeVisible) {
  using host::ShowCommand;
  const Qt::WindowStates states = window->windowStates();
  switch (ShowCommand(command)) {
    case ShowCommand::Restore:
      // Clears only the minimized bit, so a window that was maximized before comes back maximized;
      // Normal below clears both.
      window->setWindowStates(states & ~Qt::WindowMinimized);
      break;
    case ShowCommand::Maximize:
      window->setWindowStates((states & ~Qt::WindowMinimized) | Qt::WindowMaximized);
      break;
    case ShowCommand::Normal:
      window->setWindowStates(states & ~(Qt::WindowMinimized | Qt::WindowMaximized));
      break;
    case ShowCommand::Show:
      break;
  }
  // Comes after the state change, so a hidden window appears in its new state.
  if (makeVisible) window->setVisible(true);
}

InstanceChannel::InstanceChannel() : folder_(processInstanceFolder()) {
  if (!folder_) return;
  lock_ = std::make_unique<QLockFile>(QDir(*folder_).filePath(QStringLiteral("Morvik.lock")));
  // A live holder keeps the lock however long it runs; a dead holder's lock is taken over.
  lock_->setStaleLockTime(0);
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::claim() {
  // Does not wait: a lock held elsewhere gives false at once, as does having no folder.
  if (!lock_ || !lock_->tryLock(0)) return false;
  const QString path = QDir(*folder_).filePath(QStringLiteral("Morvik.socket"));
  QLocalServer::removeServer(path);  // left by a holder that died; we hold the lock now
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  // A failed listen costs only the channel: the lock is held, so claim() still succeeds.
  if (!server_.listen(path)) {
    qCWarning(lcInstance).noquote() << "no instance socket:" << server_.errorString();
  }
  // One signal may stand for several waiting connections, so the queue is drained.
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) serve(socket);
  });
  return true;
}

void InstanceChannel::setWindow(QQuickWindow* window) { window_ = window; }

void InstanceChannel::serve(QLocalSocket* socket) {
  QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
    // One readyRead can bring several lines or part of one; a partial line stays buffered until
    // its end arrives.
    while (socket->canReadLine()) {
      const QByteArray line = socket->readLine(kMaxLineLength).trimmed();
      socket->write(answer(line) + '\n');
    }
    // Only an unfinished line is left here. Beyond 65536 bytes the connection is dropped, which
    // bounds the buffer.
    if (socket->bytesAvailable() > kMaxLineLength) socket->abort();
  });
}

QByteArray InstanceChannel::answer(const QByteArray& line) {
  // "show 3" splits into the verb "show" and the argument "3"; "raise" has no space and gets an
  // empty argument.
  const qsizetype space = line.indexOf(' ');
  const QByteArray verb = line.left(space < 0 ? line.size() : space);
  const QByteArray argument = space < 0 ? QByteArray() : line.mid(space + 1);
  if (verb == "title") return window_ ? window_->title().toUtf8() : QByteArray();
  if (!window_) return "error";
  if (verb == "state") return showStateName(window_->windowStates());
  if (verb == "link") {
    // Base64 keeps the link on one line, whatever characters it contains.
    const QString link = QString::fromUtf8(QByteArray::fromBase64(argument));
    if (AppLinksPlugin* plugin = currentAppLinksPlugin(); plugin && !link.isEmpty()) plugin->deliver(link);
    return "ok";
  }
  if (verb == "show") {
    bool ok = false;
    const int command = argument.toInt(&ok);
    if (!ok) return "error";
    applyShowCommand(window_, command, true);
    return "ok";
  }
  if (verb == "raise") {
    window_->raise();
    return "ok";
  }
  if (verb == "activate") {
    window_->requestActivate();
    return "ok";
  }
  return "error";
}

bool InstanceChannel::connectToHolder(const QString& title) {
  if (!folder_) return false;
  // A connection once made is reused by later calls; a failed one is reset so that the next call
  // connects afresh.
  if (!client_) {
    client_ = std::make_unique<QLocalSocket>();
    client_->connectToServer(QDir(*folder_).filePath(QStringLiteral("Morvik.socket")));
    if (!client_->waitForConnected(kAnswerTimeoutMs)) {
      client_.reset();
      return false;
    }
  }
  // The holder counts only if its window title matches, ignoring case.
  const std::optional<QByteArray> answer = request("title");
  return answer && QString::fromUtf8(*answer).compare(title, Qt::CaseInsensitive) == 0;
}

// No value means no connection or a wait that failed; an empty answer is a valid reply and differs
// from that.
std::optional<QByteArray> InstanceChannel::request(const QByteArray& command) {
  if (!client_) return std::nullopt;
  client_->write(command + '\n');
  if (!client_->waitForBytesWritten(kAnswerTimeoutMs)) return std::nullopt;
  // Each wait has its own 5000 ms, so an answer that arrives in pieces may take longer in all.
  while (!client_->canReadLine()) {
    if (!client_->waitForReadyRead(kAnswerTimeoutMs)) return std::nullopt;
  }
  return client_->readLine(kMaxLineLength).trimmed();
}
