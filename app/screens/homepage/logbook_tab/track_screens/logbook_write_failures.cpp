/*
 * Gives C++ and the QML engine one shared signal emitter that lives until the process ends.
 */
#include "logbook_write_failures.h"

#include <QJSEngine>

namespace morvik {

LogbookWriteFailures& LogbookWriteFailures::instance() {
  static auto* failures = new LogbookWriteFailures;
  return *failures;
}

LogbookWriteFailures* LogbookWriteFailures::create(QQmlEngine*, QJSEngine*) {
  LogbookWriteFailures* failures = &instance();
  // Otherwise the engine would own the object and could delete it, leaving instance() dangling.
  QJSEngine::setObjectOwnership(failures, QJSEngine::CppOwnership);
  return failures;
}

}  // namespace morvik

#include "moc_logbook_write_failures.cpp"
