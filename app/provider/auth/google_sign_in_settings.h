#pragma once
// The Google sign-in's desktop client and addresses, set at start-up from the ".env" settings and
// read by each sign-in when it begins.

#include <QString>
#include <QUrl>

namespace morvik {

struct GoogleSignInSettings {
  QString clientId;
  QString clientSecret;  // a desktop client's secret is no real secret, but it is never logged
  QUrl authorizationUrl;
  QUrl tokenUrl;

  // The secret is optional: a client without one relies on the proof key alone.
  bool isComplete() const;
};

void setGoogleSignInSettings(GoogleSignInSettings settings);
// Empty until start-up sets them.
GoogleSignInSettings googleSignInSettings();

}  // namespace morvik
