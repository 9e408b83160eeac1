/*
 * Forwards the handoff card's needs to process-wide objects, with one pointer through which
 * another implementation can take their place. The pointer is looked up on each call of
 * appQrHandoffServices(), but a controller keeps the reference it was built with, so a replacement
 * has to be set before the controller is created.
 */
#include "qr_handoff_services.h"

#include "handoff_address.h"
#include "preference_keys.h"
#include "utils/config/env.h"
#include "utils/navigation/app_navigator.h"
#include "api_endpoint.h"

namespace morvik {

namespace {

class ProcessQrHandoffServices final : public QrHandoffServices {
 public:
  net::HandoffSocket& socket() override { return net::HandoffSocket::instance(); }
  std::optional<QUrl> channelAddress() override {
    try {
      return net::handoffChannelAddress(QUrl(net::apiEndpoint()));
    } catch (const net::NotInitializedError&) {
      return std::nullopt;  // test programs set no API address
    }
  }
  QString codecKey() override { return Env::instance().qrCodecKey(); }
  QCoro::Task<> setAuthToken(QString token) override { co_await storage::Preferences::authToken().set(token); }
  void openStartRoute() override { AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher); }
};

QrHandoffServices*& installedQrHandoffServices() {
  static QrHandoffServices* services = nullptr;
  return services;
}

}  // namespace

QrHandoffServices& appQrHandoffServices() {
  static ProcessQrHandoffServices process;
  return installedQrHandoffServices() ? *installedQrHandoffServices() : process;
}

// Takes no ownership: the object must live as long as it is in use. nullptr brings the process's
// own back.
void setAppQrHandoffServices(QrHandoffServices* services) { installedQrHandoffServices() = services; }

}  // namespace morvik
