/*
 * Plays both steps of an authorization-code sign-in with a proof key (PKCE). authorize checks the
 * browser's request, files the challenge and redirect address in grants_ under a new code, and
 * sends the browser back with that code. exchange finds the grant by the code, removes it and
 * hands out tokens if the verifier hashes to the stored challenge. A code is therefore good only
 * after authorize issued it, and only on the same endpoint object. Each ID token handed out is
 * also kept in idTokens_.
 */
#include "google_endpoint.h"

#include "models/runtime/date_time.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace morvik::test {

namespace {

// The alphabet and missing padding are those of S256 challenges and JWT parts. A SHA-256 hash
// gives 43 characters this way; with its "=" it would have 44 and match no challenge.
QByteArray base64Url(const QByteArray& bytes) {
  return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

ScriptedResponse json(int status, const QJsonObject& body) {
  ScriptedResponse response;
  response.status = status;
  response.headers = {{"Content-Type", "application/json"}, {"Cache-Control", "no-store"}};
  response.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
  return response;
}

ScriptedResponse refusal(int status, const QString& error) { return json(status, {{u"error"_qs, error}}); }

ScriptedResponse badRequest(const QByteArray& why) {
  ScriptedResponse response;
  response.status = 400;
  response.headers = {{"Content-Type", "text/plain"}};
  response.body = why;
  return response;
}

// Only a native app's loopback address may receive the code.
bool isLoopback(const QUrl& url) {
  // QUrl returns an IPv6 host without its brackets, so [::1] in the address compares as "::1". The
  // port is left open, since a native app listens on whichever one it got.
  return url.scheme() == u"http" && (url.host() == u"127.0.0.1" || url.host() == u"localhost" || url.host() == u"::1");
}

ScriptedResponse redirect(QUrl target, const QList<QPair<QString, QString>>& items) {
  QUrlQuery query(target);
  // The items are added to whatever query the address already has. QUrlQuery expects encoded text,
  // so a "%" in the state goes in as "%25" and reaches the app as it was sent.
  for (const auto& [key, value] : items) query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
  target.setQuery(query);
  ScriptedResponse response;
  response.status = 302;
  response.headers = {{"Location", target.toEncoded()}, {"Content-Type", "text/plain"}};
  response.body = "redirecting";
  return response;
}

}  // namespace

SampleGoogleEndpoint::SampleGoogleEndpoint(FakeBackend& backend, QString clientId, QString clientSecret)
    : QObject(&backend), backend_(backend), clientId_(std::move(clientId)), clientSecret_(std::move(clientSecret)) {
  // Both handlers hold this. As the back-end's child, the endpoint lives until the back-end goes.
  backend.addHandler("GET", u"/google/auth"_qs, [this](const RecordedRequest& request) { return authorize(request); });
  backend.addHandler("POST", u"/google/token"_qs, [this](const RecordedRequest& request) { return exchange(request); });
}

QUrl SampleGoogleEndpoint::authorizationUrl() const { return backend_.baseUrl().resolved(QUrl(u"google/auth"_qs)); }

QUrl SampleGoogleEndpoint::tokenUrl() const { return backend_.baseUrl().resolved(QUrl(u"google/token"_qs)); }

ScriptedResponse SampleGoogleEndpoint::authorize(const RecordedRequest& request) {
  const auto parameter = [&](const char* key) { return request.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
  const QUrl redirectUri(parameter("redirect_uri"));
  // An unknown client or a foreign address is answered here with a 400, because a redirect would
  // go to the very address that was not accepted. Errors found further down travel back through
  // the redirect, with the state.
  if (parameter("client_id") != clientId_) return badRequest("unknown client");
  if (!isLoopback(redirectUri)) return badRequest("redirect_uri is no loopback address");
  const QString state = parameter("state");
  const QString challenge = parameter("code_challenge");
  // The scope is split into words, so "openid email" passes while "openidx" does not.
  if (parameter("response_type") != u"code" || parameter("code_challenge_method") != u"S256" || challenge.isEmpty() ||
      !parameter("scope").split(u' ').contains(u"openid"_qs))
    return redirect(redirectUri, {{u"error"_qs, u"invalid_request"_qs}, {u"state"_qs, state}});
  if (declining_) return redirect(redirectUri, {{u"error"_qs, u"access_denied"_qs}, {u"state"_qs, state}});
  const QString code = u"sample-code-"_qs + QUuid::createUuid().toString(QUuid::WithoutBraces);
  // The redirect address is kept as text, and the exchange must repeat it exactly.
  grants_.insert(code, {challenge, parameter("redirect_uri")});
  return redirect(redirectUri, {{u"code"_qs, code}, {u"state"_qs, state}});
}

ScriptedResponse SampleGoogleEndpoint::exchange(const RecordedRequest& request) {
  const QUrlQuery form(QString::fromUtf8(request.body));
  const auto field = [&](const char* key) { return form.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
  // Client and grant type are checked before the code is looked up, so a refusal here does not use
  // the code up.
  if (field("client_id") != clientId_ || field("client_secret") != clientSecret_) return refusal(401, u"invalid_client"_qs);
  if (field("grant_type") != u"authorization_code") return refusal(400, u"unsupported_grant_type"_qs);
  const auto grant = grants_.constFind(field("code"));
  if (grant == grants_.constEnd()) return refusal(400, u"invalid_grant"_qs);
  // Copied because erase() ends the iterator's life. The grant goes before the proof is checked: a
  // wrong verifier spends the code too, and a second try gets invalid_grant.
  const Grant granted = *grant;
  grants_.erase(grant);
  const QString verifier = field("code_verifier");
  // PKCE allows verifiers of 43 to 128 characters; one of 42 is refused even if its hash fits the
  // challenge.
  const bool proven = verifier.size() >= 43 && verifier.size() <= 128 &&
                      base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)) ==
                          granted.challenge.toLatin1();
  if (!proven || field("redirect_uri") != granted.redirectUri) return refusal(400, u"invalid_grant"_qs);
  // Added before the answer is built, so that the access token's number counts this one: the first
  // ends in 1.
  idTokens_ << idToken();
  return json(200, {{u"access_token"_qs, u"sample-google-access-"_qs + QString::number(idTokens_.size())},
                    {u"expires_in"_qs, 3599},
                    {u"token_type"_qs, u"Bearer"_qs},
                    {u"scope"_qs, u"openid email profile"_qs},
                    {u"id_token"_qs, idTokens_.back()}});
}

// Shaped like Google's (header, claims, signature), but unsigned: nobody here checks it.
QString SampleGoogleEndpoint::idToken() const {
  // JWT times are in whole seconds. Taken from DateTime, they follow the back-end's clock rather
  // than the machine's.
  const qint64 now = DateTime::now().millisecondsSinceEpoch() / 1000;
  const QJsonObject header{{u"alg"_qs, u"none"_qs}, {u"typ"_qs, u"JWT"_qs}};
  const QJsonObject claims{{u"iss"_qs, backend_.baseUrl().toString()},
                           {u"aud"_qs, clientId_},
                           {u"sub"_qs, u"sample-google-lena"_qs},
                           {u"email"_qs, u"lena.muster@murblick.example"_qs},
                           {u"email_verified"_qs, true},
                           {u"iat"_qs, now},
                           {u"exp"_qs, now + 3600},
                           {u"jti"_qs, QUuid::createUuid().toString(QUuid::WithoutBraces)}};
  // The closing dot leaves the signature empty but present, so a reader that splits the token at
  // its dots still finds three parts.
  return QString::fromLatin1(base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.' +
                             base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact)) + '.');
}

SampleGoogleEndpoint* addSampleGoogleEndpoint(FakeBackend& backend) {
  return new SampleGoogleEndpoint(backend, u"sample-google-client"_qs, u"sample-google-secret"_qs);
}

}  // namespace morvik::test

#include "moc_google_endpoint.cpp"
