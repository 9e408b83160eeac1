/*
 * Passes two values from the store on to QML. Nothing is cached: the getters read the store at
 * each call, and its change signal is forwarded so that bindings read again.
 */
#include "simple_calendar_notes.h"

#include "provider/api/api_provider.h"

#include "models/core/mapped_feature.h"
#include "models/v2_student_education.h"

namespace morvik {

SimpleCalendarNotes::SimpleCalendarNotes(QObject* parent) : SimpleCalendarNotes(ApiProvider::instance(), parent) {}

// The store is held by reference and must outlive this object.
SimpleCalendarNotes::SimpleCalendarNotes(ApiProvider& store, QObject* parent) : QObject(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &SimpleCalendarNotes::changed);
}

QString SimpleCalendarNotes::cancellationConditions() const {
  const std::optional<V2StudentEducation>& education = store_.studentEducation();
  // Missing education and missing conditions both end as an empty string.
  return education ? education->cancellationConditionsDrivingLessons.value_or(models::Text()) : QString();
}

bool SimpleCalendarNotes::showLocation() const { return store_.isFeatureEnabled(MappedFeature::drivingLessonShowLocation); }

}  // namespace morvik

#include "moc_simple_calendar_notes.cpp"
