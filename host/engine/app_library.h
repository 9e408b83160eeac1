#pragma once
// Loads the app library named by the engine bundle and resolves its entry routine.

#include "app_entry.h"

#include <QLibrary>
#include <QString>

class AppLibrary {
 public:
  explicit AppLibrary(const QString& path);

  // False (with errorString()) when the library or its entry routine cannot be found.
  bool load();
  AppEntryFunction entry() const { return entry_; }
  QString errorString() const { return library_.errorString(); }

 private:
  QLibrary library_;
  AppEntryFunction entry_ = nullptr;
};
