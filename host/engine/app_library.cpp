/*
 * Loads the library from the path as given; a missing entry symbol also fails.
 */
#include "app_library.h"

AppLibrary::AppLibrary(const QString& path) : library_(path) {}

bool AppLibrary::load() {
  if (!library_.load()) return false;
  entry_ = reinterpret_cast<AppEntryFunction>(library_.resolve(kAppEntrySymbol));
  return entry_ != nullptr;
}
