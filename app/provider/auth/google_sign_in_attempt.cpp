/*
 * Carries one Google sign-in from the browser to the tokens. start opens the authorization
 * address, onCallback checks the browser's answer, the flow exchanges the code, onTokenReply
 * watches that exchange, and onGranted collects the tokens. Every ending goes through finish,
 * which acts only once, so signals that arrive later change nothing. The outcome is stored before
 * finished is emitted, and result hands it out.
 */
#include "google_sign_in_attempt.h"

#include "account_service.h"
#include "url_launcher.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QRandomGenerator>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcGoogle, "morvik.auth.google", QtInfoMsg)

QString base64Url(const QByteArray& bytes) {
  // The URL alphabet without padding is the form a proof key's challenge needs; the 32 bytes of a
  // SHA-256 hash become 43 characters.
  return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// bytes must be a multiple of 4, because whole 32-bit words are filled and a remainder would stay
// uninitialized. 24 bytes are 6 words and give 32 characters.
QString randomText(int bytes) {
  QByteArray random(bytes, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), bytes / 4);
  return base64Url(random);
}

// The service's own name for a refusal ("invalid_grant", …); its description is left out.
QString tokenErrorOf(QNetworkReply* reply) {
  // A body that is not JSON yields an empty object, so the HTTP status, such as "502", stands in
  // for the name.
  const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
  const QString error = answer.value(u"error").toString();
  return error.isEmpty() ? QString::number(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()) : error;
}

}  // namespace

// Port 0 lets the system pick a free loopback port. The flow uses network_, which is declared
// before it and so is destroyed after it.
GoogleSignInAttempt::GoogleSignInAttempt(const GoogleSignInSettings& settings, std::chrono::milliseconds timeout,
                                         QObject* parent)
    : QObject(parent), replyHandler_(QHostAddress::LocalHost, 0), flow_(&network_) {
  flow_.setClientIdentifier(settings.clientId);
  flow_.setClientIdentifierSharedKey(settings.clientSecret);
  flow_.setAuthorizationUrl(settings.authorizationUrl);
  flow_.setAccessTokenUrl(settings.tokenUrl);
  flow_.setScope(u"openid email profile"_qs);
  state_ = randomText(24);
  flow_.setState(state_);
  const QString verifier = randomText(48);  // 64 characters, within the 43 to 128 allowed
  const QString challenge = base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
  // The browser sees only the hash; the verifier goes out with the token request alone, so a code
  // caught on the way can't be exchanged without it. Both are captured by value because the
  // function outlives the constructor.
  flow_.setModifyParametersFunction([verifier, challenge](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
    if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
      parameters->insert(u"code_challenge"_qs, challenge);
      parameters->insert(u"code_challenge_method"_qs, u"S256"_qs);
    } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
      parameters->insert(u"code_verifier"_qs, verifier);
    }
  });
  flow_.setReplyHandler(&replyHandler_);
  // Connected before the flow connects its own handler, so a forged answer is seen first.
  connect(&replyHandler_, &QAbstractOAuthReplyHandler::callbackReceived, this, &GoogleSignInAttempt::onCallback);
  connect(&network_, &QNetworkAccessManager::finished, this, &GoogleSignInAttempt::onTokenReply);
  connect(&flow_, &QAbstractOAuth::granted, this, &GoogleSignInAttempt::onGranted);
  timeout_.setSingleShot(true);
  timeout_.setInterval(timeout);
  connect(&timeout_, &QTimer::timeout, this, [this] {
    qCInfo(lcGoogle) << "Google sign-in got no answer in time";
    finish(std::nullopt);
  });
}

void GoogleSignInAttempt::start(UrlLauncher& launcher) {
  // Listening from the constructor fails now and then when attempts follow closely; once more here.
  if (!replyHandler_.isListening() && !replyHandler_.listen(QHostAddress::LocalHost, 0)) {
    fail(u"google-loopback-failed"_qs, "the sign-in's answer can't be received on 127.0.0.1");
    return;
  }
  QUrl authorization;
  // grant emits the address before it returns, so a local can receive it. The connection refers to
  // that local and must be gone before start returns.
  const auto connection = connect(&flow_, &QAbstractOAuth::authorizeWithBrowser, this,
                                  [&authorization](const QUrl& url) { authorization = url; });
  flow_.grant();
  disconnect(connection);
  // Read back after the grant, so that onCallback compares with the state the flow really holds.
  state_ = flow_.state();
  if (authorization.isEmpty()) {
    fail(u"google-not-configured"_qs, "Google sign-in has no valid addresses");
    return;
  }
  if (!launcher.openUrl(authorization)) {
    fail(u"google-browser-failed"_qs, "the browser could not be opened");
    return;
  }
  // The time-out counts from the opened browser; the failures above end the attempt without it.
  timeout_.start();
}

void GoogleSignInAttempt::cancel() { finish(std::nullopt); }

// Before the end this returns nothing, just as after a cancel, so ask isDone first.
std::optional<GoogleAccountTokens> GoogleSignInAttempt::result() const {
  if (failure_) std::rethrow_exception(failure_);
  return tokens_;
}

void GoogleSignInAttempt::onCallback(const QVariantMap& values) {
  if (done_) return;
  const QString state = QUrl::fromPercentEncoding(values.value(u"state"_qs).toByteArray());
  // Checked before the error and the code, so neither is used from an answer that belongs
  // elsewhere. A missing state reads as empty text and fails here too.
  if (state != state_) {
    fail(u"google-state-mismatch"_qs, "the browser's answer belongs to no sign-in of ours");
    return;
  }
  if (values.contains(u"error"_qs)) {
    qCInfo(lcGoogle) << "Google sign-in ended in the browser:" << values.value(u"error"_qs).toString();
    finish(std::nullopt);
    return;
  }
  if (values.value(u"code"_qs).toString().isEmpty()) fail(u"google-invalid-response"_qs, "Google sent no code");
  // Otherwise the flow exchanges the code.
}

void GoogleSignInAttempt::onTokenReply(QNetworkReply* reply) {
  if (done_) return;
  if (reply->error() != QNetworkReply::NoError) {
    // Without an HTTP status no answer came at all, which is a network failure; with one, Google
    // answered and refused.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull()) {
      qCDebug(lcGoogle) << "Google's token address not reachable:" << reply->error();
      fail(u"network-request-failed"_qs, "Google can't be reached");
    } else {
      fail(u"google-token-refused"_qs, ("Google refused the sign-in: " + tokenErrorOf(reply)).toStdString());
    }
    return;
  }
  // The flow reads the answer after this; an answer it could not use grants nothing.
  QMetaObject::invokeMethod(
      this, [this] {
        // If onGranted or another ending came first, done_ is set and this does nothing.
        if (!done_) fail(u"google-invalid-response"_qs, "Google sent no tokens");
      },
      Qt::QueuedConnection);
}

void GoogleSignInAttempt::onGranted() {
  if (done_) return;
  // The flow's own token is the access token; the ID token comes among the extra values, and a
  // grant without it counts as a failure.
  const QString idToken = flow_.extraTokens().value(u"id_token"_qs).toString();
  if (idToken.isEmpty()) {
    fail(u"google-invalid-response"_qs, "Google sent no ID token");
    return;
  }
  finish(GoogleAccountTokens{idToken, flow_.token()});
}

// Nothing is thrown here, since the callers run inside signal handlers; the exception is stored
// and surfaces in result.
void GoogleSignInAttempt::fail(const QString& code, const std::string& message) {
  qCDebug(lcGoogle) << "Google sign-in failed:" << code;
  finish(std::nullopt, std::make_exception_ptr(net::AccountAuthException(code, message)));
}

// The first ending wins: a code arriving after cancel no longer changes the outcome.
void GoogleSignInAttempt::finish(std::optional<GoogleAccountTokens> tokens, std::exception_ptr failure) {
  if (done_) return;
  done_ = true;
  timeout_.stop();
  tokens_ = std::move(tokens);
  failure_ = std::move(failure);
  // Queued, so a listener that drops the attempt doesn't destroy it under the flow's running
  // signal.
  QMetaObject::invokeMethod(this, &GoogleSignInAttempt::finished, Qt::QueuedConnection);
}

}  // namespace morvik

#include "moc_google_sign_in_attempt.cpp"
