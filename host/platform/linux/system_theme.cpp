/*
 * Writes the light or dark hint as a property on the X11 window. followSystemTheme() writes it
 * once and leaves a ThemeFollower behind, which writes it again when the theme or palette changes
 * or the window gets a new native surface. Nothing is written while there is no native window, so
 * a call made too early is made up for by the surface event.
 */
#include "system_theme.h"

#include <QtGui/qguiapplication_platform.h>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

bool systemIsDark() {
  const QPalette palette = QGuiApplication::palette();
  // Text lighter than its background means dark; equal lightness counts as light.
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void applySystemTheme(QWindow* window) {
  // Only the xcb platform has a window manager to ask; others may offer the interface without
  // a connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->handle()) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  constexpr char kName[] = "_GTK_THEME_VARIANT";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof kName - 1, kName), nullptr);
  // The reply is null on failure; otherwise the caller owns it and releases it with free().
  if (!atom) return;
  const char* variant = systemIsDark() ? "dark" : "light";
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom, XCB_ATOM_STRING, 8,
                      uint32_t(strlen(variant)), variant);
  xcb_flush(connection);
  free(atom);
}

class ThemeFollower : public QObject {
 public:
  // The window is the parent and deletes the follower. Two filters are needed because palette
  // changes arrive at the application and surface events at the window.
  explicit ThemeFollower(QWindow* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    qGuiApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool changed =
        event->type() == QEvent::ThemeChange ||
        (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) ||
        (watched == window_ && event->type() == QEvent::PlatformSurface &&
         static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated);
    if (changed) applySystemTheme(window_);
    // Only observes: returning true would keep the event from its receiver.
    return false;
  }

 private:
  QWindow* window_;
};

}  // namespace

void followSystemTheme(QWindow* window) {
  new ThemeFollower(window);
  applySystemTheme(window);
}
