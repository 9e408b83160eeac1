/*
 * Rebuilds the list of curricula from the store's education view. The constructor names the
 * columns, and update() must fill each row in that same order. The education is dereferenced only
 * after readError() returned true; otherwise the empty rows clear the list, while alternatives_
 * keeps its last value.
 */
#include "theory_tab_controller.h"

#include "education_appointments.h"
#include "learner_tab_rules.h"

#include "provider/api/api_provider.h"

#include "models/core/mapped_feature.h"
#include "models/v2_language.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_curriculum.h"

namespace morvik {

TheoryTabController::TheoryTabController(QObject* parent) : TheoryTabController(ApiProvider::instance(), parent) {}

TheoryTabController::TheoryTabController(ApiProvider& store, QObject* parent)
    : EducationPageController(store, parent), entries_({"done", "title", "subtitle", "curriculumId"}) {
  watchStore();
}

void TheoryTabController::update() {
  std::vector<GoalRowsModel::Row> rows;
  if (readError()) {
    const V2StudentEducation& education = *store_.studentEducation();
    // Either switch is enough: the feature for the app or the flag in the learner's own education.
    alternatives_ = store_.isFeatureEnabled(MappedFeature::courseLessonShowAlternativeAppointments) ||
                    education.showAlternativeCourseLessons;
    const V2Language* language = store_.language();
    // Without a language the reservation text is built with an empty language id.
    const QString languageId = language ? language->id : QString();
    for (const V2StudentEducationCurriculum* curriculum : sortedCurricula(education))
      rows.push_back({curriculum->done, mappedTitle(*curriculum), curriculumReservation(education, *curriculum, languageId),
                      curriculum->id});
  }
  entries_.setRows(std::move(rows));
  emit changed();
}

}  // namespace morvik

#include "moc_theory_tab_controller.cpp"
