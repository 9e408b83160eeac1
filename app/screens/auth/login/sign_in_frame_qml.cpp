/*
 * Hands the sign-in rules to QML, fed with the white-label settings and the edition in force. The
 * properties are CONSTANT, so bindings are not told of later changes and the edition should be set
 * before the views read them.
 */
#include "sign_in_frame_qml.h"

#include "sign_in_frame.h"

#include "utils/config/asset_bundle.h"
#include "utils/config/env.h"
#include "utils/launch/url_launcher.h"

#include <QLoggingCategory>
#include <QUrl>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcSignInFrame, "morvik.auth.frame", QtInfoMsg)

AppBannerPicture picture() { return appBannerPicture(whitelabel().logoMode, whitelabel().bannerMode); }

// The edition the start-up set; before that (views shown on their own) the build's.
Flavor shownFlavor() {
  try {
    return F::appFlavor();
  } catch (const FlavorNotSet&) {
    return flavorFromName(flavor());
  }
}

}  // namespace

// The edition's pictures lie beside the program; the product's own logo is built in.
QUrl SignInFrame::bannerSource() const {
  const AppBannerPicture shown = picture();
  // The prefix tells the two sources apart: "assets/logo_white.svg" lacks it and is looked up in
  // the resources.
  if (shown.asset.startsWith(u"assets/flavor/")) return QUrl::fromLocalFile(AssetBundle::app().root() + u'/' + shown.asset);
  return QUrl(u"qrc:/qt/qml/Nuvra/Auth/"_qs + shown.asset);
}
bool SignInFrame::bannerTinted() const { return picture().tinted; }
QString SignInFrame::slogan() const { return editionSlogan(shownFlavor()); }
bool SignInFrame::mainEdition() const { return shownFlavor() == Flavor::nuvra; }
// The namespace is spelled out because the plain name would find this member instead of the free
// function.
bool SignInFrame::confirmationShowsProductLogo() const { return morvik::confirmationShowsProductLogo(whitelabel()); }
QString SignInFrame::editionTitle() const { return flavorTitle(shownFlavor()); }
int SignInFrame::fadeDurationMs() const { return kStaggeredFadeInDurationMs; }
// The last entry of a list for index + 1 parts is the delay wanted: index 2 gives 700 with the
// default base. The index must not be negative, as back() needs a non-empty list.
int SignInFrame::delayOf(int index) const { return staggeredFadeInDelays(index + 1).back(); }
bool SignInFrame::isWide(double width, double height) const { return isWideSignInWindow(width, height); }

bool SignInFrame::openDownloadPage() const {
  // Trailing slashes go first, so an address ending in "//" still gets a single slash before "dl".
  QString address = Env::instance().webAddress();
  while (address.endsWith(u'/')) address.chop(1);
  const QUrl page(address + u"/dl"_qs);
  if (urlLauncher().openUrl(page)) return true;
  qCDebug(lcSignInFrame) << "Could not launch" << page.toString();
  return false;
}

}  // namespace morvik

#include "moc_sign_in_frame_qml.cpp"
