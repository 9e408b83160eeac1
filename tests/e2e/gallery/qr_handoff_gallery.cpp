/*
 * Shoots the sign-in page with its QR card in three stages and with its scanner open. The services
 * installed here open no connection, so the card moves on just by the messages this code emits on
 * their channel. Each theme gives four wide pictures and one narrow one, ten in all. The services
 * are a local object, so they are unregistered before the function returns.
 */
#include "qr_handoff_gallery.h"

#include "gallery_shots.h"
#include "qr_handoff_services.h"
#include "qr_test_tools.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

// No channel opens; the gallery hands the card its messages itself.
class GalleryQrHandoffServices final : public morvik::QrHandoffServices {
 public:
  morvik::net::HandoffSocket& socket() override { return channel; }
  std::optional<QUrl> channelAddress() override { return std::nullopt; }
  QString codecKey() override { return QStringLiteral("gallery-key-0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZ-abcdefghij"); }
  QCoro::Task<> setAuthToken(QString) override { co_return; }
  void openStartRoute() override {}

  // The function given here takes a delay and a callback but drops both, so nothing the socket
  // schedules through it ever runs.
  morvik::net::HandoffSocket channel{[](std::chrono::milliseconds, std::function<void()>) {}};
};

using Json = nlohmann::ordered_json;

}  // namespace

int shootQrHandoffGallery(QQmlApplicationEngine& engine, const QDir& out) {
  GalleryQrHandoffServices services;
  morvik::setAppQrHandoffServices(&services);
  // A code the ticket scan does not take, so the page stays open over it.
  const QImage frame = morvik::test::frameWithCode({1280, 720}, QStringLiteral("https://example.org/gallery"), {640, 360}, 5);
  morvik::setCameraServiceFactory([frame] { return std::make_unique<morvik::test::FrameCamera>(frame); });

  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/SignInGallery.qml"));
  if (!window) return 1;
  const Json hello{{"token", "handoff-3f2a9c41-7d0e-4b8a-9e61-0c5d2f7a8b13"}};
  const Json preview{{"firstname", "Lena"}, {"surname", "Muster"}};
  // Each stage lists its messages from the start, since the card is shown anew for it: the preview
  // needs hello first and then login_preview.
  const struct {
    const char* name;
    std::vector<std::pair<const char*, Json>> messages;
  } cardStates[] = {{"sign_in_qr_waiting", {}},
                    {"sign_in_qr_code", {{"hello", hello}}},
                    {"sign_in_qr_preview", {{"hello", hello}, {"login_preview", preview}}}};
  int failures = 0;
  const auto save = [&](const char* name, bool dark, const QString& size) {
    const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
    if (!gallery::shoot(window, file)) ++failures;
    QMetaObject::invokeMethod(window, "hide");
  };
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    // The card stands beside the ticket card on wide windows only.
    if (size == u"wide") {
      for (const auto& [name, messages] : cardStates) {
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QStringLiteral("sign_in_ticket")));
        // The card has to be up before the messages are emitted, because a signal is not kept for
        // receivers that connect later.
        gallery::settle(window);
        for (const auto& [type, payload] : messages)
          emit services.channel.messageReceived({QString::fromLatin1(type), payload});
        save(name, dark, size);
      }
    }
    QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QStringLiteral("sign_in_scanner")));
    save("sign_in_scanner", dark, size);
  });
  window->close();
  // Clears the pointer while the services still exist; after the return it would point to a
  // destroyed object.
  morvik::setAppQrHandoffServices(nullptr);
  morvik::setCameraServiceFactory({});
  return failures;
}
