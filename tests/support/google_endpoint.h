#pragma once
// Google's side of the browser sign-in on the sample back-end:
//   GET  /google/auth   sends the browser back to its loopback redirect_uri with a one-time code
//                       and the state, or with error=access_denied while the user declines
//   POST /google/token  exchanges a code for tokens once the proof key matches its S256 challenge
// The ID token it hands out is the sample learner's; the identity routes take any credential.

#include "fake_backend.h"

#include <QHash>
#include <QObject>

namespace morvik::test {

class SampleGoogleEndpoint : public QObject {
  Q_OBJECT

 public:
  SampleGoogleEndpoint(FakeBackend& backend, QString clientId, QString clientSecret);

  QUrl authorizationUrl() const;
  QUrl tokenUrl() const;
  // The user presses "Cancel" on the consent page from now on.
  void setDeclining(bool declining) { declining_ = declining; }
  // Every ID token handed out so far, the latest last.
  const QStringList& issuedIdTokens() const { return idTokens_; }

 private:
  struct Grant {
    QString challenge;
    QString redirectUri;
  };

  ScriptedResponse authorize(const RecordedRequest& request);
  ScriptedResponse exchange(const RecordedRequest& request);
  QString idToken() const;

  FakeBackend& backend_;
  QString clientId_;
  QString clientSecret_;
  bool declining_ = false;
  QHash<QString, Grant> grants_;  // by code, each used once
  QStringList idTokens_;
};

// The endpoint for the sample client "sample-google-client" with the secret "sample-google-secret";
// the back-end owns it.
SampleGoogleEndpoint* addSampleGoogleEndpoint(FakeBackend& backend);

}  // namespace morvik::test
