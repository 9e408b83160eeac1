/*
 * Holds a snapshot of the store's shared values for QML and splits the store's one change signal
 * into a signal for each group of values. read() builds a whole snapshot; the constructor takes
 * the first, and update() takes another whenever the store reports a change and compares it with
 * the one before. The getters answer from the snapshot, so a value is as new as the last update.
 * `changed` goes out last and even when no compared value differs.
 */
#include "api_provider_qml.h"

#include "models/core/v2_driving_school_extension.h"
#include "models/v2_driving_school.h"
#include "models/v2_image.h"

#include <QJSEngine>

namespace morvik {

namespace {

QCoro::Task<> loadLearner(ApiProvider* store) { co_await store->getV2Student(); }

QUrl urlOf(const V2Image* image) { return image && !image->url.isEmpty() ? QUrl(image->url) : QUrl(); }

}  // namespace

ApiProviderQml::ApiProviderQml(ApiProvider& store, QObject* parent) : ActionController(parent), store_(store) {
  values_ = read();
  connect(&store_, &ApiProvider::changed, this, &ApiProviderQml::update);
}

ApiProviderQml* ApiProviderQml::create(QQmlEngine*, QJSEngine*) {
  static ApiProviderQml* const face = [] {
    auto* created = new ApiProviderQml(ApiProvider::instance());  // lives until the process ends
    // Without this the QML engine could delete the object, while the static pointer would still
    // hand it to the next engine that asks.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return face;
}

void ApiProviderQml::reloadLearner() { runAction(loadLearner(&store_), "loading the learner"); }

ApiProviderQml::Values ApiProviderQml::read() const {
  Values values;
  values.employee = store_.isEmployee();
  values.educationLoading = store_.educationLoading();
  if (const V2Language* language = store_.language()) values.languageId = language->id;
  for (const MappedFeature& feature : MappedFeature::catalogue())
    if (store_.isFeatureEnabled(feature)) values.enabledFeatures << feature.path.toString();
  const std::optional<V2Student>& student = store_.student();
  if (!student) return values;
  values.hasLearner = true;
  // Trimming removes the joining space when one name is empty: "Ada" and "" give "Ada".
  values.learnerName = (student->firstname + u' ' + student->surname).trimmed();
  values.learnerPicture = urlOf(student->profilePicture.get());
  if (const V2DrivingSchool* school = student->drivingSchool.get()) {
    values.schoolName = V2DrivingSchoolExtension::displayName(*school);
    const QString logo = store_.learnerSchoolLogo();
    values.schoolLogo = logo.isEmpty() ? QUrl() : QUrl(logo);
  }
  return values;
}

void ApiProviderQml::update() {
  // The new values are in place before the first signal, so a handler that reads any property sees
  // the new state.
  const Values before = std::exchange(values_, read());
  if (before.hasLearner != values_.hasLearner || before.learnerName != values_.learnerName ||
      before.learnerPicture != values_.learnerPicture)
    emit learnerChanged();
  if (before.schoolName != values_.schoolName || before.schoolLogo != values_.schoolLogo) emit schoolChanged();
  if (before.enabledFeatures != values_.enabledFeatures) emit enabledFeaturesChanged();
  if (before.languageId != values_.languageId) emit languageIdChanged();
  if (before.employee != values_.employee) emit employeeChanged();
  if (before.educationLoading != values_.educationLoading) emit educationLoadingChanged();
  emit changed();
}

}  // namespace morvik

#include "moc_api_provider_qml.cpp"
