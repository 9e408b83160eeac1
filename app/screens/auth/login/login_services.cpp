/*
 * Forwards the sign-in calls to the Firebase provider, the navigator and a QCoro timer, behind an
 * interface that can be swapped at run time. One static pointer decides which implementation is
 * handed out.
 */
#include "login_services.h"

#include "provider/auth/firebase_auth_provider.h"
#include "utils/navigation/app_navigator.h"

#include <QCoroTimer>

namespace morvik {

namespace {

class ProcessLoginServices final : public LoginServices {
 public:
  QCoro::Task<> signInWithMail(QString email, QString password) override {
    co_await FirebaseAuthProvider::instance().signInWithMail(email, password);
  }
  QCoro::Task<bool> signInWithGoogle() override { return FirebaseAuthProvider::instance().signInWithGoogle(); }
  bool isSignedIn() const override { return FirebaseAuthProvider::instance().isSignedIn(); }
  void replaceRouteNamed(NavigationRoute route) override { AppNavigator::replaceRouteNamed(route); }
  QCoro::Task<> wait(std::chrono::milliseconds delay) override { return QCoro::sleepFor(delay); }
};

// Returns a reference to the pointer itself, so one function serves both reading and setting.
LoginServices*& installedLoginServices() {
  static LoginServices* services = nullptr;
  return services;
}

}  // namespace

LoginServices& appLoginServices() {
  static ProcessLoginServices process;
  return installedLoginServices() ? *installedLoginServices() : process;
}

// Null brings the process's own services back. The pointer is not owned, and a controller built
// earlier keeps the services it was given.
void setAppLoginServices(LoginServices* services) { installedLoginServices() = services; }

}  // namespace morvik
