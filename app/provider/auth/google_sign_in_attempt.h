#pragma once
// One round trip of the Google sign-in in the browser: the authorization-code flow with a proof
// key (S256, which QtNetworkAuth 6.4 does not add itself) and the answer caught on 127.0.0.1.
// It ends with the tokens; with nothing on an error redirect, cancel() or the time-out; or with
// an AccountAuthException when the answer is forged or the token exchange fails.

#include "google_sign_in_client.h"
#include "google_sign_in_settings.h"

#include <QNetworkAccessManager>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <exception>

namespace morvik {

class UrlLauncher;

class GoogleSignInAttempt : public QObject {
  Q_OBJECT

 public:
  GoogleSignInAttempt(const GoogleSignInSettings& settings, std::chrono::milliseconds timeout,
                      QObject* parent = nullptr);

  // Opens the authorization address with the launcher; ends at once when it can't.
  void start(UrlLauncher& launcher);
  void cancel();

  bool isDone() const { return done_; }
  // Once done: the tokens or nothing; a failure is rethrown.
  std::optional<GoogleAccountTokens> result() const;

 signals:
  // Emitted from the event loop, never from inside the flow, so a listener may drop the attempt.
  void finished();

 private:
  void onCallback(const QVariantMap& values);
  void onTokenReply(QNetworkReply* reply);
  void onGranted();
  void finish(std::optional<GoogleAccountTokens> tokens, std::exception_ptr failure = {});
  void fail(const QString& code, const std::string& message);

  QNetworkAccessManager network_;
  QOAuthHttpServerReplyHandler replyHandler_;
  QOAuth2AuthorizationCodeFlow flow_;
  QTimer timeout_;
  QString state_;
  bool done_ = false;
  std::optional<GoogleAccountTokens> tokens_;
  std::exception_ptr failure_;
};

}  // namespace morvik
