/*
 * Turns the store's learner and education data into what a tab view binds to: a state, a list of
 * sub-tabs, a title, a logo and whether export is offered. Every change of the store runs
 * update(), which rebuilds these values and then signals them, while the sub-tab rows are filled
 * only once. The same path starts a load when the education view is absent.
 */
#include "driving_school_tab_controller.h"

#include "learner_tab_rules.h"
#include "education_page_controller.h"

#include "provider/api/api_provider.h"
#include "provider/api/api_provider_support.h"

#include "models/core/v2_driving_school_extension.h"
#include "models/v2_driving_school.h"
#include "models/v2_image.h"
#include "models/v2_student.h"
#include "models/v2_white_label.h"

namespace morvik {

DrivingSchoolTabController::DrivingSchoolTabController(QObject* parent)
    : DrivingSchoolTabController(ApiProvider::instance(), parent) {}

DrivingSchoolTabController::DrivingSchoolTabController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store), tabs_({"key", "label", "page"}) {
  connect(&store_, &ApiProviderBase::changed, this, &DrivingSchoolTabController::update);
  lastLoading_ = store_.educationLoading();
  loadIfMissing();
  // Without this first call the state would stay an empty string until the store next signals a
  // change.
  update();
}

void DrivingSchoolTabController::loadIfMissing() {
  if (store_.studentEducation() || store_.educationLoading()) return;
  // Not waited for: its failure shows as the failure page once the store has told of it.
  detached(reloadEducation(&store_), "the automatic education load");
}

void DrivingSchoolTabController::update() {
  if (store_.educationLoading() != lastLoading_) {
    // Stored before loadIfMissing(), so an update nested inside that call would compare against
    // the new value.
    lastLoading_ = store_.educationLoading();
    loadIfMissing();
  }
  const std::optional<V2Student>& student = store_.student();
  const std::optional<V2StudentEducation>& education = store_.studentEducation();
  // An existing view wins over a running load, so a reload keeps "loaded" rather than falling back
  // to "loading".
  if (!student) state_ = u"noLearner"_qs;
  else if (education) state_ = u"loaded"_qs;
  else state_ = store_.educationLoading() ? u"loading"_qs : u"failed"_qs;

  if (student && education && !tabsFixed_) {
    tabsFixed_ = true;
    std::vector<GoalRowsModel::Row> rows;
    for (const LearnerTab& tab : visibleLearnerTabs(store_, *education)) rows.push_back({tab.key, tab.label, tab.page});
    tabs_.setRows(std::move(rows));
  }

  title_.clear();
  logo_.clear();
  if (const V2DrivingSchool* school = student ? student->drivingSchool.get() : nullptr) {
    title_ = V2DrivingSchoolExtension::displayName(*school);
    // A logo leaves the display name as title; nameInApp replaces it only when there is no logo
    // and the name isn't blank.
    if (const V2WhiteLabel* label = school->whiteLabel.get(); label && useWhitelabel_) {
      if (label->logo && !label->logo->url.isEmpty()) logo_ = QUrl(label->logo->url);
      else if (!label->nameInApp.toString().trimmed().isEmpty()) title_ = label->nameInApp;
    }
  }
  emit changed();
  // showExport notifies through this signal but also depends on the store and the rows, so it is
  // emitted even when the index stays the same.
  emit currentIndexChanged();
}

void DrivingSchoolTabController::setCurrentIndex(int index) {
  if (index == currentIndex_) return;
  currentIndex_ = index;
  emit currentIndexChanged();
}

bool DrivingSchoolTabController::showExport() const {
  if (!store_.studentEducation() || tabs_.count() == 0 || store_.isEmployee()) return false;
  // setCurrentIndex() stores any value, so the range is checked before indexing: with three tabs,
  // -1 and 3 give false.
  if (currentIndex_ < 0 || currentIndex_ >= tabs_.count()) return false;
  // Column 0 is the key, following the order given to tabs_ in the constructor.
  return tabs_.rows()[size_t(currentIndex_)][0].toString() == u"appointments";
}

void DrivingSchoolTabController::setUseWhitelabel(bool on) {
  if (on == useWhitelabel_) return;
  useWhitelabel_ = on;
  update();
}

void DrivingSchoolTabController::retry() { runAction(reloadEducation(&store_), "retrying the education load"); }

}  // namespace morvik

#include "moc_driving_school_tab_controller.cpp"
