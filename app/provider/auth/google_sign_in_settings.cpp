/*
 * Keeps one set of sign-in settings for the whole process; readers get a copy, so a later set
 * leaves theirs unchanged.
 */
#include "google_sign_in_settings.h"

namespace morvik {

namespace {

GoogleSignInSettings& stored() {
  static GoogleSignInSettings settings;
  return settings;
}

// A relative address such as "/token" is valid to QUrl, hence the tests for scheme and host.
bool isAddress(const QUrl& url) { return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty(); }

}  // namespace

bool GoogleSignInSettings::isComplete() const {
  return !clientId.isEmpty() && isAddress(authorizationUrl) && isAddress(tokenUrl);
}

void setGoogleSignInSettings(GoogleSignInSettings settings) { stored() = std::move(settings); }

GoogleSignInSettings googleSignInSettings() { return stored(); }

}  // namespace morvik
