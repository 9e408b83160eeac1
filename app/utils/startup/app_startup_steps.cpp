#include "app_startup_steps.h"

#include "api_endpoint.h"
#include "custom_pretty_printer.h"
#include "http_client_setup.h"
#include "identity_account_service.h"
#include "notifications_service.h"
#include "scheme_registry.h"
#include "signopad.h"
#include "startup_logging.h"
#include "provider/auth/google_sign_in_settings.h"
#include "provider/exam.h"
#include "provider/public_learning.h"
#include "utils/config/asset_bundle.h"
#include "utils/config/env.h"
#include "utils/config/whitelabel.h"
#include "utils/geodata/austria_state_border.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QFont>
#include <QFontDatabase>
#include <QLibrary>
#include <QTimeZone>
#include <QtConcurrent>

#include <stdexcept>

namespace morvik {
namespace {

// Read when the pad client connects. An address off the loopback host is refused: the channel
// carries signatures.
net::SignopadSettings signopadSettingsFromEnv() {
  const Env& env = Env::instance();
  const auto address = net::signopadAddress(env.signaturePadUrl());
  if (!address) qCWarning(lcStartup) << "SIGNATURE_PAD_URL is refused: only wss on the loopback address";
  const QString caFile = env.signaturePadCaFile();
  return {address.value_or(QUrl()), caFile.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(caFile)};
}

}  // namespace

void AppStartupSteps::setUpLogging() { morvik::setUpLogging(); }

void AppStartupSteps::ensureToolkit() {
  if (!QCoreApplication::instance()) throw std::runtime_error("the UI toolkit has not been started");
  // The font database's first population (fontconfig's start), some 15 ms: on a worker, beside
  // the steps after this one. The bundled fonts are registered later (BundledFonts).
  fontDatabase_ = QtConcurrent::run([] { QFontDatabase::families(); });
  // The font package names the family without the blank.
  QFont::insertSubstitution(QStringLiteral("Open Dyslexic"), QStringLiteral("OpenDyslexic"));
}

QCoro::Task<> AppStartupSteps::loadWhitelabel() {
  morvik::loadWhitelabel();
  co_return;
}

void AppStartupSteps::initializeLocalization() { initializeLocalization_(); }

void AppStartupSteps::initializeTimeZones() {
  if (!QTimeZone(QByteArrayLiteral("Europe/Vienna")).isValid())
    throw std::runtime_error("the time-zone data can't be read");
}

QCoro::Task<> AppStartupSteps::initializePublicLearning() { return PublicLearning::initialize(); }

QCoro::Task<> AppStartupSteps::initializeExam() { return Exam::initialize(); }

QCoro::Task<> AppStartupSteps::registerHttpInterceptors() { return net::registerHttpInterceptors(); }

QCoro::Task<> AppStartupSteps::loadEnv() {
  Env::instance().load(AssetBundle::app());
  // The border is read from the assets on its first use.
  geodata::AustrianBorder::use(std::make_shared<geodata::AustriaStateBorder>(
      [] { return AssetBundle::app().read(QString::fromLatin1(geodata::AustriaStateBorder::kAsset)); }));
  net::setApiEndpoint(Env::instance().apiEndpoint());
  net::setIdentityServiceSettings({QUrl(Env::instance().identitySignInBase()),
                                   QUrl(Env::instance().identityTokenBase()), Env::instance().identityApiKey()});
  net::Signopad::setInstanceSettings(&signopadSettingsFromEnv);
  co_return;
}

QCoro::Task<> AppStartupSteps::registerGoogleSignIn() {
  const Env& env = Env::instance();
  setGoogleSignInSettings({env.googleClientId(), env.googleClientSecret(), QUrl(env.googleAuthorizationUrl()),
                           QUrl(env.googleTokenUrl())});
  co_return;
}

// The signed-in account user comes back from the credential store; no request goes out.
QCoro::Task<> AppStartupSteps::initializeFirebase() { return net::IdentityAccountService::instance()->restore(); }

QCoro::Task<> AppStartupSteps::initializeNotifications() { return push::NotificationsService::init(); }

QCoro::Task<> AppStartupSteps::registerUrlScheme() {
  return morvik::registerUrlScheme(systemSchemeRegistry(), QCoreApplication::applicationFilePath());
}

void AppStartupSteps::registerWindowSetup() {
  windowFrame_ = findWindowFrameKit();
  if (!windowFrame_) {
    qCInfo(lcStartup) << "The host has no window-frame kit; the window keeps its own geometry";
    return;
  }
  morvik::registerWindowSetup(*windowFrame_, &Exam::activated);
}

QCoro::Task<> AppStartupSteps::toolkitReady() { co_await fontDatabase_; }

// On a worker thread: the UI thread draws on while the libraries load.
QCoro::Task<> AppStartupSteps::initializeMediaEngine() {
#ifdef Q_OS_WIN
  static QLibrary media(QStringLiteral("libmpv-2"));
#else
  static QLibrary media(QStringLiteral("mpv"), 2);
#endif
  QFuture<bool> loading = QtConcurrent::run([] { return media.isLoaded() || media.load(); });
  if (!co_await loading)
    throw std::runtime_error("the media library can't be loaded: " + media.errorString().toStdString());
}

}  // namespace morvik
