/*
 * Gives C++ and QML the same single failure object, created at first use and owned by C++ so that
 * the QML engine never deletes it.
 */
#include "question_failures.h"

#include <QJSEngine>

namespace morvik {

QuestionFailures& QuestionFailures::instance() {
  static auto* failures = new QuestionFailures;
  return *failures;
}

QuestionFailures* QuestionFailures::create(QQmlEngine*, QJSEngine*) {
  QuestionFailures* failures = &instance();
  QJSEngine::setObjectOwnership(failures, QJSEngine::CppOwnership);
  return failures;
}

}  // namespace morvik

#include "moc_question_failures.cpp"
