#pragma once
// What the e-mail and Google sign-in needs of the process: the account service's sign-ins, who
// is signed in, the navigator and the clock for the Google overlay's reset. Tests give fakes.

#include "utils/navigation/navigation_route.h"

#include <QCoroTask>
#include <QString>

#include <chrono>

namespace morvik {

class LoginServices {
 public:
  virtual ~LoginServices() = default;

  // Account-service failures come as net::AccountAuthException with their code.
  virtual QCoro::Task<> signInWithMail(QString email, QString password) = 0;
  virtual QCoro::Task<bool> signInWithGoogle() = 0;  // false: cancelled
  virtual bool isSignedIn() const = 0;
  virtual void replaceRouteNamed(NavigationRoute route) = 0;
  virtual QCoro::Task<> wait(std::chrono::milliseconds delay) = 0;
};

// The process's, unless the gallery has put its own in place.
LoginServices& appLoginServices();
void setAppLoginServices(LoginServices* services);

}  // namespace morvik
