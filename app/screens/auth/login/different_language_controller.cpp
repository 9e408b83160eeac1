/*
 * Reads the exam models from the question calculator once, in the constructor, and keeps the
 * column width derived from them.
 */
#include "different_language_controller.h"

#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"

#include <algorithm>

namespace morvik {

DifferentLanguageController::DifferentLanguageController(QObject* parent)
    : QObject(parent), contentWidth_(contentWidthFor(ApiProvider::instance().questionCalculator().examModels())) {}

int DifferentLanguageController::contentWidthFor(const std::vector<V2ExamModel*>& examModels) {
  // Null entries are skipped, and an empty list gives the narrow width.
  const bool moped = std::any_of(examModels.begin(), examModels.end(),
                                 [](const V2ExamModel* model) { return model && model->id == 55; });
  return moped ? 800 : 450;
}

}  // namespace morvik

#include "moc_different_language_controller.cpp"
