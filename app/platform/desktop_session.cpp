/*
 * Asks the session bus to inhibit the screen saver, gives the inhibition back, and ends the user's
 * session. hold() and release() record what is wanted, while asking_ and cookie_ record what was
 * asked and granted; the answer's callback brings the two together.
 */
#include "desktop_session.h"

#include <QLoggingCategory>
#include <QProcess>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcDesktopSession, "morvik.platform.session", QtInfoMsg)

const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
}  // namespace

ScreenSaverInhibit::~ScreenSaverInhibit() { release(); }

void ScreenSaverInhibit::hold(const QString& reason) {
  if (wanted_) return;
  wanted_ = true;
  // After hold(), release(), hold() with the first answer still pending, nothing more is sent:
  // that answer finds wanted_ true again and its cookie is kept.
  if (asking_ || cookie_) return;
  // Set before the call, since the bus may answer before call() returns and the callback clears
  // it.
  asking_ = true;
  bus_.call(DesktopBus::Bus::session, kScreenSaver, kScreenSaverPath, kScreenSaver, QStringLiteral("Inhibit"),
            {QStringLiteral("Morvik"), reason}, [this](std::optional<QVariantList> answer) {
              asking_ = false;
              if (!answer || answer->isEmpty()) {
                qCInfo(lcDesktopSession) << "the screen may go dark: the desktop keeps no screen awake for us";
                return;
              }
              cookie_ = answer->first().toUInt();
              if (!wanted_) release();
            });
}

void ScreenSaverInhibit::release() {
  wanted_ = false;
  if (!cookie_) return;
  // The exchange empties cookie_ as it is read, so a later release(), such as the destructor's,
  // does not return the same cookie twice.
  bus_.call(DesktopBus::Bus::session, kScreenSaver, kScreenSaverPath, kScreenSaver, QStringLiteral("UnInhibit"),
            {*std::exchange(cookie_, std::nullopt)}, {});
}

void signOffDesktopSession(DesktopBus& bus) {
#ifdef Q_OS_WIN
  Q_UNUSED(bus);
  if (!QProcess::startDetached(QStringLiteral("shutdown"), {QStringLiteral("/l")}))
    qCWarning(lcDesktopSession) << "shutdown /l did not start";
#else
  // The caller's own session ("auto": the session of this process, else the user's display one).
  bus.call(DesktopBus::Bus::system, QStringLiteral("org.freedesktop.login1"),
           QStringLiteral("/org/freedesktop/login1/session/auto"), QStringLiteral("org.freedesktop.login1.Session"),
           QStringLiteral("Terminate"), {}, [](std::optional<QVariantList> answer) {
             if (!answer) qCWarning(lcDesktopSession) << "the desktop session could not be ended";
           });
#endif
}

}  // namespace morvik
