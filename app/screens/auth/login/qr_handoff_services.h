#pragma once
// What the QR handoff card needs of the process: the channel and its address, the codec key,
// the token store and the start route. Tests give fakes.

#include "handoff_socket.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

namespace morvik {

class QrHandoffServices {
 public:
  virtual ~QrHandoffServices() = default;

  virtual net::HandoffSocket& socket() = 0;
  // None when the API's address allows no trustworthy channel.
  virtual std::optional<QUrl> channelAddress() = 0;
  virtual QString codecKey() = 0;
  virtual QCoro::Task<> setAuthToken(QString token) = 0;
  // Replaces the whole navigation by the start route.
  virtual void openStartRoute() = 0;
};

// The process's, unless the gallery or a test has put its own in place.
QrHandoffServices& appQrHandoffServices();
void setAppQrHandoffServices(QrHandoffServices* services);

}  // namespace morvik
