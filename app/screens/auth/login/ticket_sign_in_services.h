#pragma once
// What the ticket sign-in and its confirmation need of the process: the ticket lookup and
// exchange, the learner's language, the locale and the navigator. Tests give fakes.

#include "utils/navigation/navigation_route.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace morvik {

// Who a ticket belongs to, as the server delivered the names.
struct TicketOwner {
  QString firstname;
  QString surname;
};

class TicketSignInServices {
 public:
  virtual ~TicketSignInServices() = default;

  virtual QCoro::Task<TicketOwner> getV2AuthTicket(QString code) = 0;  // GET "v2/auth/ticket/<code>"
  // POST "v2/auth/auth-token": the returned token, already kept by the store.
  virtual QCoro::Task<QString> postV2AuthAuthToken(QString ticket) = 0;
  virtual QCoro::Task<> setAuthToken(QString token) = 0;
  virtual QCoro::Task<> getV2Student() = 0;
  virtual QCoro::Task<> patchV2StudentLanguagePreferred(QString languageCode) = 0;

  // Switches the application's language and tells the store's watchers.
  virtual void setLocale(QString languageCode) = 0;
  // Whether the language in force was chosen in this process (the learner's, kept after a
  // sign-out) rather than taken from the system.
  virtual bool languageChosen() const = 0;
  virtual std::optional<QString> debugLicense() = 0;
  virtual bool publicLearning() const = 0;

  virtual void replaceRouteNamed(NavigationRoute route) = 0;
  // The top page gives way to the language choice, faded in along an ease-in-out curve.
  virtual void openDifferentLanguageScreen() = 0;
};

// The process's, unless the gallery has put its own in place.
TicketSignInServices& appTicketSignInServices();
void setAppTicketSignInServices(TicketSignInServices* services);

}  // namespace morvik
