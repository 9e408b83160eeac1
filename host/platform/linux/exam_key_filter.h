#pragma once
// The exam key policy inside the application: an application-wide event filter that swallows
// the key presses the installed hooks name, before any window, item or shortcut sees them.

#include "lockdown/key_policy.h"

#include <QObject>

#include <set>

class QKeyEvent;

class ExamKeyFilter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The filter is on the application while at least one hook is installed.
  void install(host::KeyHook hook);
  void remove(host::KeyHook hook);

  // The event as the Windows hooks would see it.
  static host::KeyEvent toKeyEvent(const QKeyEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool swallows(const QKeyEvent& event) const;

  std::set<host::KeyHook> hooks_;
};
