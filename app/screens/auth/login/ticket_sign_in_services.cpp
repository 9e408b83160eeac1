/*
 * Connects the ticket sign-in to the API provider, the preferences, the locale and the navigator.
 * The network and storage calls are coroutines that finish when the awaited call does, and
 * exceptions from it pass on to the caller. An installed replacement takes precedence over the
 * process's implementation at each lookup.
 */
#include "ticket_sign_in_services.h"

#include "preference_keys.h"
#include "provider/api/api_provider.h"
#include "provider/public_learning.h"
#include "utils/config/env.h"
#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"

#include "intl_localizations.h"

#include <algorithm>

namespace morvik {

namespace {

class ProcessTicketSignInServices final : public TicketSignInServices {
 public:
  QCoro::Task<TicketOwner> getV2AuthTicket(QString code) override {
    // Only the two names go on to the caller, which keeps the API's model type out of the
    // interface.
    const V2AuthTicketInfo info = co_await ApiProvider::instance().getV2AuthTicket(code);
    co_return TicketOwner{info.firstname, info.surname};
  }
  QCoro::Task<QString> postV2AuthAuthToken(QString ticket) override {
    V2AuthPost body;
    body.ticket = ticket;
    co_return (co_await ApiProvider::instance().postV2AuthAuthToken(body)).token;
  }
  QCoro::Task<> setAuthToken(QString token) override { co_await storage::Preferences::authToken().set(token); }
  QCoro::Task<> getV2Student() override { co_await ApiProvider::instance().getV2Student(); }
  QCoro::Task<> patchV2StudentLanguagePreferred(QString languageCode) override {
    co_await ApiProvider::instance().patchV2StudentLanguagePreferred(languageCode);
  }

  void setLocale(QString languageCode) override {
    // The locale changes before the listeners are told, so that they find the new language when
    // they react.
    IntlLocalizations::setLocale({languageCode, {}, {}});
    ApiProvider::instance().notifyListeners();
  }
  bool languageChosen() const override { return IntlLocalizations::localeChosen(); }
  std::optional<QString> debugLicense() override {
    Env& env = Env::instance();
    return env.isLoaded() ? env.debugLicense() : std::nullopt;  // test programs load no settings
  }
  bool publicLearning() const override { return PublicLearning::active(); }

  void replaceRouteNamed(NavigationRoute route) override { AppNavigator::replaceRouteNamed(route); }
  void openDifferentLanguageScreen() override {
    // The callback gets the depth before the push and answers at most 1: a stack of three pages
    // gives 1, an empty one 0.
    NuvraApp::context().push(fadePageRoute(u"DifferentLanguageScreen"_qs, {{u"animateEntrance"_qs, true}}),
                             [](int depthBefore) { return std::min(depthBefore, 1); });
  }
};

TicketSignInServices*& installedTicketSignInServices() {
  static TicketSignInServices* services = nullptr;
  return services;
}

}  // namespace

TicketSignInServices& appTicketSignInServices() {
  // Built on the first call, even when a replacement is in place.
  static ProcessTicketSignInServices process;
  return installedTicketSignInServices() ? *installedTicketSignInServices() : process;
}

// The pointer is not owned, so whoever sets it keeps the object alive and resets it with nullptr
// before destroying it.
void setAppTicketSignInServices(TicketSignInServices* services) { installedTicketSignInServices() = services; }

}  // namespace morvik
