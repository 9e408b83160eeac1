/*
 * Turns a caught exception into a map for QML and emits it from one never-deleted, process-wide
 * object.
 */
#include "late_failures.h"

#include "request_failure_report.h"

namespace morvik {

LateFailures& LateFailures::instance() {
  static auto* failures = new LateFailures;
  return *failures;
}

void LateFailures::report(const std::exception& failure) { emit failed(failureForQml(failure)); }

}  // namespace morvik

#include "moc_late_failures.cpp"
