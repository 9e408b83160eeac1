/*
 * Translates Qt key events into the form the shared key policy expects and swallows those that an
 * installed hook names. The event filter sits on the application object, so it sees events for
 * every object of the application's main thread. Both the shortcut override and the press that
 * follows go through swallows(), and other event types pass on.
 */
#include "exam_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// X11 key symbols of the two Alt keys.
constexpr quint32 kKeysymAltLeft = 0xffe9;
constexpr quint32 kKeysymAltRight = 0xffea;

std::uint32_t virtualKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab, so both must map to the Tab code.
    case Qt::Key_Backtab:
      return host::vk::kTab;
    case Qt::Key_F4:
      return host::vk::kF4;
    case Qt::Key_Escape:
      return host::vk::kEscape;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
      return host::vk::kLeftWindows;
    case Qt::Key_Super_R:
      return host::vk::kRightWindows;
    case Qt::Key_AltGr:
      return host::vk::kRightAlt;
    case Qt::Key_Alt:
      // A keyboard reports the left or the right Alt key, never the generic code.
      return event.nativeVirtualKey() == kKeysymAltRight ? host::vk::kRightAlt : host::vk::kLeftAlt;
    default:
      // No hook names code 0, so other keys pass.
      return 0;
  }
}

}  // namespace

void ExamKeyFilter::install(host::KeyHook hook) {
  // Tested before the insert, so only the first hook puts the filter on the application.
  if (hooks_.empty()) QCoreApplication::instance()->installEventFilter(this);
  hooks_.insert(hook);
}

void ExamKeyFilter::remove(host::KeyHook hook) {
  hooks_.erase(hook);
  if (hooks_.empty()) QCoreApplication::instance()->removeEventFilter(this);
}

host::KeyEvent ExamKeyFilter::toKeyEvent(const QKeyEvent& event) {
  // hookCode keeps its default of 0, which hookSwallows() accepts.
  host::KeyEvent key;
  key.altHeld = event.modifiers() & Qt::AltModifier;
  key.controlHeld = event.modifiers() & Qt::ControlModifier;
  // A ShortcutOverride counts as down, like a KeyPress, so both get the same verdict.
  const bool down = event.type() != QEvent::KeyRelease;
  // As on Windows, Alt makes it a system key: Alt+F4 becomes kMessageSysKeyDown with kF4.
  key.message = key.altHeld ? (down ? host::kMessageSysKeyDown : host::kMessageSysKeyUp)
                            : (down ? host::kMessageKeyDown : host::kMessageKeyUp);
  key.virtualKey = virtualKey(event);
  return key;
}

bool ExamKeyFilter::swallows(const QKeyEvent& event) const {
  const host::KeyEvent key = toKeyEvent(event);
  for (host::KeyHook hook : hooks_) {
    if (host::hookSwallows(hook, key)) return true;
  }
  return false;
}

bool ExamKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Accepting the override keeps the key from triggering a shortcut; the press that
      // follows is swallowed below.
      if (swallows(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (swallows(static_cast<QKeyEvent&>(*event))) return true;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

#include "moc_exam_key_filter.cpp"
