/*
 * Loads data/app.so from the executable's folder and resolves its entry routine; a missing symbol
 * also counts as failure.
 */
#include "app_library.h"

#include <QDir>

AppLibrary::AppLibrary(const QString& executableDir)
    : library_(QDir(executableDir).filePath(QStringLiteral("data/app.so"))) {}

bool AppLibrary::load() {
  if (!library_.load()) return false;
  entry_ = reinterpret_cast<AppEntryFunction>(library_.resolve(kAppEntrySymbol));
  return entry_ != nullptr;
}
