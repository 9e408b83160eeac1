/*
 * Gives QML one process-wide object with the edition's title, banner and layout widths, and keeps
 * the school logo in step with the API store. The first call of instance builds it, subscribes it
 * to the store and copies the present logo; later store changes run followStore again.
 */
#include "edition.h"

#include "provider/api/api_provider.h"
#include "utils/config/asset_bundle.h"
#include "utils/config/screen_size.h"
#include "utils/config/whitelabel.h"

#include <QJSEngine>

namespace morvik {

Edition* Edition::instance() {
  static auto* edition = [] {
    auto* created = new Edition;
    ApiProvider& store = ApiProvider::instance();
    QObject::connect(&store, &ApiProvider::changed, created, [created, &store] { created->followStore(store); });
    // The store may already hold a logo, for which no further signal would come.
    created->followStore(store);
    return created;
  }();
  return edition;
}

Edition* Edition::create(QQmlEngine*, QJSEngine*) {
  Edition* edition = instance();
  // Without this the QML engine could delete the object, which C++ code still reaches through
  // instance.
  QJSEngine::setObjectOwnership(edition, QJSEngine::CppOwnership);
  return edition;
}

QString Edition::title() const { return F::title(); }

QUrl Edition::bannerSource() const {
  switch (whitelabel().bannerMode) {
    case WhitelabelImageMode::svg:
      return AssetBundle::app().url(QStringLiteral("assets/flavor/Banner.svg"));
    case WhitelabelImageMode::png:
      return AssetBundle::app().url(QStringLiteral("assets/flavor/Banner.png"));
    case WhitelabelImageMode::nuvra:
      // Shares the product logo with any mode the switch does not name.
      break;
  }
  return AssetBundle::app().url(QStringLiteral("assets/logo_orange.svg"));
}

bool Edition::bannerIsProductLogo() const { return whitelabel().bannerMode == WhitelabelImageMode::nuvra; }

void Edition::setLearnerSchoolLogo(const QUrl& url) {
  // Store changes that leave the logo alone send no signal.
  if (url == learnerSchoolLogo_) return;
  learnerSchoolLogo_ = url;
  emit learnerSchoolLogoChanged();
}

void Edition::followStore(const ApiProvider& store) {
  const QString logo = store.learnerSchoolLogo();
  setLearnerSchoolLogo(logo.isEmpty() ? QUrl() : QUrl(logo));
}

// The namespace is needed: inside the class the bare name finds the member, which would call
// itself.
qreal Edition::optimalMaxScreenWidth() const { return morvik::optimalMaxScreenWidth(); }
bool Edition::isALittleWiderScreen(qreal windowWidth) const { return morvik::isALittleWiderScreen(windowWidth); }
bool Edition::isWideScreen(qreal windowWidth) const { return morvik::isWideScreen(windowWidth); }

}  // namespace morvik

#include "moc_edition.cpp"
