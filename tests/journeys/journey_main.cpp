// The journeys' runner: the whole root view against the sample back-end in this process, with
// the settings pointed at it, temporary XDG folders and credentials kept in memory.

#include "fake_backend.h"
#include "identity_toolkit_client.h"
#include "intl_setup.h"
#include "memory_credential_protector.h"
#include "persistent_preference_backend.h"
#include "preference_keys.h"
#include "run_task.h"
#include "utils/config/flavor.h"
#include "utils/networking/api_endpoint.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

namespace {

// What the journeys ask of the test set-up.
class Journey : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Stores the API token as a ticket sign-in would, and returns when it is stored.
  Q_INVOKABLE void signInWithToken(const QString& token) {
    morvik::test::runTask(morvik::storage::Preferences::authToken().set(token));
  }
  Q_INVOKABLE bool hasStoredToken() {
    const auto token = morvik::test::runTask(morvik::storage::Preferences::authToken().value());
    return token && !token->isEmpty();
  }
  // The path of a picture of this journey's step, its folder made.
  Q_INVOKABLE QString artifact(const QString& journey, const QString& step) const {
    const QDir folder(qEnvironmentVariable("MORVIK_JOURNEY_ARTIFACTS") + u'/' + journey);
    folder.mkpath(u"."_qs);
    return folder.filePath(step + u".png"_qs);
  }
  Q_INVOKABLE bool exists(const QString& journey, const QString& step) const {
    return QFileInfo::exists(artifact(journey, step));
  }
};

class Setup : public QObject {
  Q_OBJECT

  QTemporaryDir folders_;
  morvik::test::FakeBackend backend_;

 public slots:
  void applicationAvailable() {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
      const QString path = folders_.filePath(QString::fromLatin1(name));
      QDir().mkpath(path);
      qputenv(name, path.toLocal8Bit());
    }
    backend_.loadFixtures(QStringLiteral(JOURNEY_FIXTURES_DIR "/routes.json"));
    backend_.start();
    QString base = backend_.baseUrl().toString();
    base.chop(1);
    morvik::net::setApiEndpoint(base);
    morvik::net::setIdentityServiceSettings({QUrl(base + u"/identity/v1/"_qs), QUrl(base + u"/securetoken/v1/"_qs),
                                             u"sample-key"_qs});
    morvik::F::setAppFlavor(morvik::Flavor::nuvra);
    morvik::storage::installPreferenceStore(std::make_unique<morvik::storage::PreferenceStore>(
        std::make_shared<morvik::storage::PersistentPreferenceBackend>(folders_.filePath(u"preferences.json"_qs),
                                                                         std::make_shared<morvik::test::MemoryCredentialProtector>())));
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    initLocalization(*engine);
    qmlRegisterSingletonInstance("Journey", 1, 0, "Journey", new Journey);
  }
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(journeys, Setup)

#include "journey_main.moc"
