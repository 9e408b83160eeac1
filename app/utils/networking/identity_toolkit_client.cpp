/*
 * Turns password sign-in, Google sign-in and token refresh into small JSON bodies that all pass
 * through send(), which builds the address, adds the key and maps request failures to
 * AccountAuthException codes. The JSON that comes back goes through tokensOf(), one parser for all
 * three answers. The settings function is called anew for each request, so settings changed after
 * construction take effect with the next one.
 */
#include "identity_toolkit_client.h"

#include "net_logging.h"
#include "request_exception.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace morvik::net {

namespace {

IdentityServiceSettings& storedSettings() {
  static IdentityServiceSettings settings;
  return settings;
}

// A missing key and a value of another type both give an empty string, so callers need only test
// isEmpty().
QString text(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>());
}

// Accepts the lifetime as a number or as text: 3600 and "3600" both give 3600. A missing key,
// another type or text that is no number gives 0.
qint64 seconds(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return 0;
  if (it->is_number()) return it->get<qint64>();
  if (it->is_string()) return QString::fromStdString(it->get<std::string>()).toLongLong();
  return 0;
}

// The service names its fields in two styles: camelCase for sign-in, snake_case for refresh.
IdentityTokens tokensOf(const Json& answer) {
  if (!answer.is_object()) throw AccountAuthException(u"invalid-response"_qs, "the account service sent no object");
  IdentityTokens tokens;
  tokens.userId = text(answer, "localId");
  if (tokens.userId.isEmpty()) tokens.userId = text(answer, "user_id");
  tokens.email = text(answer, "email");
  tokens.idToken = text(answer, "idToken");
  if (tokens.idToken.isEmpty()) tokens.idToken = text(answer, "id_token");
  tokens.refreshToken = text(answer, "refreshToken");
  if (tokens.refreshToken.isEmpty()) tokens.refreshToken = text(answer, "refresh_token");
  // The presence of the key decides here, not its value: an unreadable "expiresIn" gives 0 and
  // does not fall back to "expires_in".
  tokens.expiresInSeconds = answer.contains("expiresIn") ? seconds(answer, "expiresIn") : seconds(answer, "expires_in");
  // Only the ID token and the user id are required. A missing email or refresh token passes
  // through as empty, a missing lifetime as 0.
  if (tokens.idToken.isEmpty() || tokens.userId.isEmpty())
    throw AccountAuthException(u"invalid-response"_qs, "the account service sent no token");
  return tokens;
}

// Reads both {"error": {"message": "X"}} and {"error": "X"}. A body that does not decode, or has
// no such text, gives an empty string, which accountErrorCode() turns into "unknown".
QString serviceMessageOf(const HttpResponse& response) {
  try {
    const Json body = response.decodedBody();
    if (body.is_object() && body.contains("error")) {
      const Json& error = body["error"];
      if (error.is_object()) return text(error, "message");
      if (error.is_string()) return QString::fromStdString(error.get<std::string>());
    }
  } catch (const std::exception&) {
  }
  return {};
}

Json keyQuery(const QString& key) {
  Json query = Json::object();
  query["key"] = key.toStdString();
  return query;
}

}  // namespace

void setIdentityServiceSettings(IdentityServiceSettings settings) { storedSettings() = std::move(settings); }

IdentityServiceSettings identityServiceSettings() { return storedSettings(); }

QString accountErrorCode(const QString& serviceMessage) {
  // Trimmed first, because a leading blank would otherwise be found as the end of the name and
  // leave nothing of it.
  QString name = serviceMessage.trimmed();
  // The name ends at the first blank or colon: "USER_DISABLED : some text" is cut to
  // "USER_DISABLED" and comes out as "user-disabled".
  const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[\\s:]")));
  if (end >= 0) name.truncate(end);
  if (name == u"EMAIL_NOT_FOUND") return QStringLiteral("user-not-found");
  if (name == u"INVALID_PASSWORD") return QStringLiteral("wrong-password");
  if (name.isEmpty()) return QStringLiteral("unknown");
  return name.toLower().replace(u'_', u'-');
}

IdentityToolkitClient::IdentityToolkitClient(std::function<IdentityServiceSettings()> settings, HttpTimeouts timeouts)
    : settings_(std::move(settings)), http_(timeouts) {}

QCoro::Task<IdentityTokens> IdentityToolkitClient::signInWithPassword(QString email, QString password) {
  const Json body = {{"email", email.toStdString()}, {"password", password.toStdString()}, {"returnSecureToken", true}};
  co_return tokensOf(co_await send(settings_().signInBase, u"accounts:signInWithPassword"_qs, body));
}

QCoro::Task<IdentityTokens> IdentityToolkitClient::signInWithGoogleCredential(QString idToken, QString accessToken) {
  QUrlQuery credential;
  credential.addQueryItem(u"id_token"_qs, idToken);
  credential.addQueryItem(u"access_token"_qs, accessToken);
  credential.addQueryItem(u"providerId"_qs, u"google.com"_qs);
  // The credential is a form-encoded string inside the JSON, so its items are percent-encoded
  // here, before the JSON is built.
  const Json body = {{"postBody", credential.toString(QUrl::FullyEncoded).toStdString()},
                     {"requestUri", "http://localhost"},
                     {"returnSecureToken", true},
                     {"returnIdpCredential", true}};
  co_return tokensOf(co_await send(settings_().signInBase, u"accounts:signInWithIdp"_qs, body));
}

QCoro::Task<IdentityTokens> IdentityToolkitClient::refreshIdToken(QString refreshToken) {
  const Json body = {{"grant_type", "refresh_token"}, {"refresh_token", refreshToken.toStdString()}};
  try {
    co_return tokensOf(co_await send(settings_().tokenBase, u"token"_qs, body));
  } catch (const AccountAuthException& error) {
    // Only a refusal ends the sign-in; an outage or a fault of ours keeps it for the next try.
    static const QStringList kept{u"network-request-failed"_qs, u"internal-error"_qs, u"not-configured"_qs,
                                  u"invalid-response"_qs};
    // The bare throw keeps the code. Every other code, also "unknown" for a refusal without
    // readable text, becomes "user-token-expired" below.
    if (kept.contains(error.code())) throw;
    qCDebug(lcNet) << "the account service refused the refresh:" << error.code();
    throw AccountAuthException(u"user-token-expired"_qs, "the sign-in has expired");
  }
}

QCoro::Task<Json> IdentityToolkitClient::send(QUrl base, QString path, Json body) {
  const QString key = settings_().apiKey;
  if (!base.isValid() || base.isEmpty() || key.isEmpty())
    throw AccountAuthException(u"not-configured"_qs, "the account service has no address or key");
  // Appended as a path: "accounts:…" would read as a scheme of a relative address.
  QUrl url = base;
  // Exactly one slash joins the two: a base path of "/v1/" or "/v1" gives "/v1/token", an empty
  // one "/token".
  url.setPath(base.path().endsWith(u'/') ? base.path() + path : base.path() + u'/' + path);
  RequestOptions options;
  // Each body sent through here holds a password or a token.
  options.carriesCredential = true;
  HttpResponse response;
  try {
    response = co_await http_.post(url, std::move(body), keyQuery(key), options);
  } catch (const RequestException& failure) {
    // Settled first, since without a response there is neither a status nor a body to read below.
    if (!failure.response()) {
      qCDebug(lcNet) << "account service not reachable:" << requestFailureKindName(failure.kind());
      throw AccountAuthException(u"network-request-failed"_qs, "the account service can't be reached");
    }
    // Server faults are split off before the message is read. Were they named by their message,
    // refreshIdToken() would take an outage for a refusal and end the sign-in.
    if (failure.statusCode() >= 500) throw AccountAuthException(u"internal-error"_qs, "the account service failed");
    const QString message = serviceMessageOf(*failure.response());
    throw AccountAuthException(accountErrorCode(message), message.toStdString());
  }
  // A successful status does not prove a JSON body. Decoding fails here with its own code, so
  // tokensOf() has only the shape of the JSON to check.
  try {
    co_return response.decodedBody();
  } catch (const std::exception&) {
    throw AccountAuthException(u"invalid-response"_qs, "the account service sent no JSON");
  }
}

}  // namespace morvik::net
