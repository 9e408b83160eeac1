#pragma once
// The store over the fake back-end, with the settings' outside effects recorded: the sign-out,
// the launcher, the clipboard, the window flags.

#include "settings_effects.h"
#include "store_fixture.h"
#include "store_records.h"

#include "utils/launch/clipboard.h"
#include "utils/launch/url_launcher.h"

#include <QList>
#include <QUrl>

namespace morvik::test {

struct SettingsRecord {
  QStringList events;
  QList<QUrl> opened;
  // Read on each call, so a test can switch it midway and change the next answer.
  bool launcherTakes = true;
  QStringList copied;
};

class RecordingLauncher : public UrlLauncher {
 public:
  explicit RecordingLauncher(SettingsRecord& record) : record_(record) {}
  bool openUrl(const QUrl& url) override {
    // Recorded before the answer is given, so a refused link shows up as well.
    record_.opened << url;
    return record_.launcherTakes;
  }

 private:
  SettingsRecord& record_;
};

class RecordingClipboard : public Clipboard {
 public:
  explicit RecordingClipboard(SettingsRecord& record) : record_(record) {}
  void setText(const QString& text) override { record_.copied << text; }

 private:
  SettingsRecord& record_;
};

class SettingsTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // A copy taken before the assignments below, which write through a reference to the shared
    // effects.
    saved_ = settingsEffects();
    SettingsEffects& effects = settingsEffects();
    effects.logout = [this]() -> QCoro::Task<> {
      record.events << u"logout"_qs;
      co_return;
    };
    effects.offlineStatus = offlineStatus;
    effects.sendPendingWrites = [this]() -> QCoro::Task<> {
      record.events << u"send pending"_qs;
      co_return;
    };
    // Reads the member when called, so a test can set it after SetUp.
    effects.debugLicense = [this] { return debugLicense; };
    effects.contactMail = [] { return u"kontakt@nuvra.example"_qs; };
    effects.privacyUrl = [] { return u"https://www.nuvra.example/datenschutz"_qs; };
    // A constant key lets the expected QR text be worked out by hand.
    effects.qrCodecKey = [] { return QString(60, u'K'); };
    effects.appVersion = [] { return u"1.2.3"_qs; };
    effects.buildNumber = [] { return u"45"_qs; };
    effects.setSecureWindow = [this](bool secure) { record.events << (secure ? u"secure"_qs : u"not secure"_qs); };
    // No value is recorded as a reset; a value of 1.0 reads "brightness 1".
    effects.setScreenBrightness = [this](std::optional<double> value) {
      record.events << (value ? u"brightness %1"_qs.arg(*value) : u"brightness reset"_qs);
    };
    setUrlLauncher(std::make_unique<RecordingLauncher>(record));
    setClipboard(std::make_unique<RecordingClipboard>(record));
  }
  void TearDown() override {
    // The replaced effects capture this fixture and must not outlive it.
    settingsEffects() = saved_;
    // Nothing outside the test reaches the system's launcher or clipboard.
    static SettingsRecord afterTests;
    // The recorders hold a reference to their record. The fixture's own record is about to go, so
    // new ones point to a static record that outlives it.
    setUrlLauncher(std::make_unique<RecordingLauncher>(afterTests));
    setClipboard(std::make_unique<RecordingClipboard>(afterTests));
    StoreTest::TearDown();
  }

  // The body of the last request of that method.
  QByteArray lastBody(const QByteArray& method) const {
    // Searches backwards for the newest match; without one the result is empty.
    for (qsizetype i = backend.requests().size() - 1; i >= 0; --i)
      if (backend.requests()[i].method == method) return backend.requests()[i].body;
    return {};
  }

  // An answer that arrives late enough for the page to show it is busy.
  void answerSlowly(const QByteArray& method, const QString& path, int status, const QByteArray& json) {
    ScriptedResponse response;
    response.status = status;
    response.body = json;
    response.headers = {{"Content-Type", "application/json"}};
    // Tests that need the answer to have arrived wait longer than this, for example 300 ms.
    response.delay = std::chrono::milliseconds(150);
    backend.addRoute(method, path, response);
  }

  SettingsRecord record;
  std::optional<QString> debugLicense;
  std::shared_ptr<net::OfflineStatus> offlineStatus = std::make_shared<net::OfflineStatus>();

 private:
  SettingsEffects saved_;
};

}  // namespace morvik::test
