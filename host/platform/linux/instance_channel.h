#pragma once
// Single instance on Linux: a per-user lock claimed atomically, and a local socket on which the
// instance holding it answers later launches (its window title and state, a forwarded link,
// show and raise requests). Both live in the user's runtime folder, which only the user can
// enter, or, without one, in a folder of our own that only the user can enter.

#include "platform/platform.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QQuickWindow>

#include <memory>
#include <optional>

// Where the lock and the socket go: the runtime folder, else "morvik-<uid>" in the temporary
// folder, created 0700 and used only while it is a real folder of this user that nobody else
// may enter. None when that folder cannot be had: another user may have placed it.
std::optional<QString> instanceFolder(const QString& runtimeFolder, const QString& temporaryFolder, uint userId);

class InstanceChannel {
 public:
  InstanceChannel();
  ~InstanceChannel();

  // Claims the lock; the holder starts answering on the socket. Fails without a folder.
  bool claim();
  // The window whose title and state the holder reports.
  void setWindow(QQuickWindow* window);

  // A later launch: connects to the holder and asks for a window titled like `title`.
  bool connectToHolder(const QString& title);
  // One request to the holder; none when it does not answer.
  std::optional<QByteArray> request(const QByteArray& command);

 private:
  void serve(QLocalSocket* socket);
  QByteArray answer(const QByteArray& line);

  std::optional<QString> folder_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
  QPointer<QQuickWindow> window_;
  std::unique_ptr<QLocalSocket> client_;
};

// The window states as the channel names them, and back.
QByteArray showStateName(Qt::WindowStates states);
host::ShowState showStateFromName(const QByteArray& name);

// A show command carried out on a window of this process; makeVisible false only sets its state.
void applyShowCommand(QQuickWindow* window, int command, bool makeVisible);
