#include "theory_tab_controller.h"

#include "learner_tab_rules.h"
#include "student_appointments_controller.h"

#include "provider/api/api_provider.h"

#include "models/core/mapped_feature.h"
#include "models/v2_language.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_curriculum.h"
#include "education_appointments.h"

namespace morvik {

TheoryTabController::TheoryTabController(QObject* parent) : TheoryTabController(ApiProvider::instance(), parent) {}

TheoryTabController::TheoryTabController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store), entries_({"done", "title", "subtitle", "curriculumId"}) {
  connect(&store_, &ApiProviderBase::changed, this, &TheoryTabController::update);
  update();
}

void TheoryTabController::update() {
  error_ = learnerPageError(store_);
  std::vector<GoalRowsModel::Row> rows;
  if (error_.isEmpty()) {
    const V2StudentEducation& education = *store_.studentEducation();
    alternatives_ = store_.isFeatureEnabled(MappedFeature::courseLessonShowAlternativeAppointments) ||
                    education.showAlternativeCourseLessons;
    const V2Language* language = store_.language();
    const QString languageId = language ? language->id : QString();
    for (const V2StudentEducationCurriculum* curriculum : sortedCurricula(education))
      rows.push_back({curriculum->done, mappedTitle(*curriculum), curriculumReservation(education, *curriculum, languageId),
                      curriculum->id});
  }
  entries_.setRows(std::move(rows));
  emit changed();
}

void TheoryTabController::refresh() {
  if (busy()) return;
  runAction(reloadEducation(&store_), "refreshing the theory tab");
}

}  // namespace morvik
