/*
 * Drives the pages' shared cycle: store and theme changes call the derived update(), and
 * readError() tells whether there is content to show.
 */
#include "education_page_controller.h"

#include "provider/api/api_provider.h"

namespace morvik {

QString learnerPageError(const ApiProvider& store) {
  // The learner is checked first, so its message wins when both are missing.
  if (!store.student()) return u"student is null"_qs;
  if (!store.studentEducation()) return u"education is null"_qs;
  return {};
}

QCoro::Task<> reloadEducation(ApiProvider* store) { co_await store->getV2StudentEducation(); }

EducationPageController::EducationPageController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store) {}

// Not run from this constructor, because update() is still pure virtual there.
void EducationPageController::watchStore() {
  connect(&store_, &ApiProviderBase::changed, this, [this] { update(); });
  update();
}

bool EducationPageController::readError() {
  error_ = learnerPageError(store_);
  return error_.isEmpty();
}

void EducationPageController::setCardColor(const QColor& color) {
  if (color == cardColor_) return;
  cardColor_ = color;
  update();
}

void EducationPageController::setLight(bool light) {
  if (light == light_) return;
  light_ = light;
  update();
}

void EducationPageController::refresh() {
  // A second pull during a running action is dropped.
  if (busy()) return;
  runAction(reloadEducation(&store_), "refreshing the education view");
}

}  // namespace morvik

#include "moc_education_page_controller.cpp"
