/*
 * Checks how a failed request becomes the dialog shown to the user. Exceptions are built by hand,
 * with no network involved, turned into a FailureReport by failureReportOf, and passed to
 * classifyFailure, which picks title, summary, details and outcome. The second route goes through
 * failureForQml, whose QVariantMap must survive FailureReport::fromVariant and still classify
 * correctly. The expected texts are the German ones users see, so rewording a message means
 * changing it here too.
 */
#include "request_failure_report.h"
#include "localized_message.h"
#include "request_exception.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <stdexcept>

using namespace morvik;
using net::RequestException;
using net::RequestFailureKind;

namespace {

net::HttpRequest studentRequest() { return {"GET", QUrl("https://api.example/v2/student")}; }

// JSON is the default content type, so a test names one only when the body is meant to be read as
// something else.
net::HttpResponse answer(int status, QByteArray body, QByteArray contentType = "application/json") {
  net::HttpResponse response;
  response.statusCode = status;
  response.headers.set("Content-Type", contentType);
  response.data = std::move(body);
  return response;
}

}  // namespace

TEST(RequestFailureReport, SocketFailuresAreToldApartFromOtherConnectionErrors) {
  // Refused and HostNotFound count as a missing internet connection; a refusing proxy or an
  // unknown network error blames the server instead.
  const struct {
    QNetworkReply::NetworkError code;
    const char* title;
  } cases[] = {
      {QNetworkReply::ConnectionRefusedError, "Keine Internetverbindung"},
      {QNetworkReply::HostNotFoundError, "Keine Internetverbindung"},
      {QNetworkReply::ProxyConnectionRefusedError, "Server nicht erreichbar"},
      {QNetworkReply::UnknownNetworkError, "Server nicht erreichbar"},
  };
  for (const auto& c : cases) {
    const RequestException failure(RequestFailureKind::connectionError, studentRequest(), std::nullopt,
                                   net::UnderlyingError{c.code, "refused"});
    EXPECT_EQ(classifyFailure(failureReportOf(failure), {}).title, QString::fromUtf8(c.title)) << c.code;
  }
  // Without an underlying error there is no code to judge by, so the result falls back to the
  // server title.
  const RequestException withoutCause(RequestFailureKind::connectionError, studentRequest());
  EXPECT_EQ(classifyFailure(failureReportOf(withoutCause), {}).title, "Server nicht erreichbar");
}

// An error body nesting 100 000 levels deep is never walked: the dialog gets a readable failure.
TEST(RequestFailureReport, AHostilyDeepErrorBodyIsReadableAndNeverWalked) {
  // The brackets balance, so depth is the only reason to reject this body. The status must still
  // come through, and the QML map must carry the same replacement text as the report.
  const RequestException deep(RequestFailureKind::badResponse, studentRequest(),
                              answer(500, QByteArray(100000, '[') + QByteArray(100000, ']')));
  const FailureReport report = failureReportOf(deep);
  EXPECT_EQ(report.status, 500);
  EXPECT_EQ(report.body.toString(), u"the JSON nests deeper than 128 levels"_qs);
  EXPECT_EQ(failureForQml(deep).value(u"body"_qs).toString(), report.body.toString());
}

TEST(RequestFailureReport, ErrorAnswersCarryStatusAndBody) {
  const RequestException json(RequestFailureKind::badResponse, studentRequest(), answer(500, R"({"error":"db down"})"));
  const FailureReport report = failureReportOf(json);
  EXPECT_EQ(report.status, 500);
  EXPECT_EQ(report.body.toObject().value("error").toString(), "db down");
  // The body's "error" value is handed on as a message parameter, here "db down".
  EXPECT_EQ(classifyFailure(report, {}).messageParams.value("error"), "db down");

  const RequestException text(RequestFailureKind::badResponse, studentRequest(),
                              answer(500, "Internal Server Error", "text/plain"));
  EXPECT_EQ(classifyFailure(failureReportOf(text), {}).title, "Unbekannter Fehler") << "a text body: generic dialog";

  // Labelled JSON but unparsable, the body is kept as a plain string. Details prints it as a JSON
  // string, which is why the expected text has quotes around {not json.
  const RequestException broken(RequestFailureKind::badResponse, studentRequest(), answer(404, "{not json"));
  EXPECT_EQ(classifyFailure(failureReportOf(broken), {}).details, R"("{not json")");

  const RequestException empty(RequestFailureKind::badResponse, studentRequest(), answer(404, ""));
  EXPECT_EQ(classifyFailure(failureReportOf(empty), {}).details, "{}");
}

TEST(RequestFailureReport, OtherExceptionsAndTheQmlForm) {
  // The summary is the part of what() before the colon.
  const std::runtime_error other("FormatException: unexpected end");
  const ErrorPresentation shown = classifyFailure(failureReportOf(other), {});
  EXPECT_EQ(shown.title, "Unbekannter Fehler");
  EXPECT_EQ(shown.summary, "FormatException");

  const RequestException failure(RequestFailureKind::badResponse, studentRequest(), answer(403, "{}"));
  const QVariantMap map = failureForQml(failure);
  EXPECT_EQ(map.value("path").toString(), "/v2/student");
  // The set holds the statuses the caller handles itself; 403 is in it, so the outcome is
  // callerHandler. This also proves the status survives the trip through the map.
  EXPECT_EQ(classifyFailure(FailureReport::fromVariant(map), {403}).outcome, ErrorPresentation::Outcome::callerHandler);
}

TEST(RequestFailureReport, LocalizedMessageTravelsWithItsTextsUntranslatedAgain) {
  const LocalizedMessage message = LocalizedErrorMessages::unknownError(u"user-mismatch"_qs);
  const QVariantMap map = failureForQml(message);
  EXPECT_EQ(map.value("type").toString(), "localized");
  EXPECT_EQ(map.value("title").toString(), "Unbekannter Fehler");
  EXPECT_EQ(map.value("message").toString(), "Ein unbekannter Fehler ist aufgetreten: user-mismatch");

  const ErrorPresentation shown = classifyFailure(FailureReport::fromVariant(map), {});
  EXPECT_EQ(shown.title, "Unbekannter Fehler");
  // The map already holds finished texts, so translating them a second time must stay off.
  EXPECT_FALSE(shown.translate);
}

TEST(RequestFailureReport, SignInMessagesExistForTheFourCodesOnly) {
  const auto messages = LocalizedFirebaseErrorMessages::login();
  EXPECT_EQ(messages.size(), 4);
  // The fallback has a different title, so a missing key fails this comparison instead of passing
  // unnoticed.
  EXPECT_EQ(messages.value(u"wrong-password"_qs, LocalizedErrorMessages::unknownError({})).title(),
            u"Falsches Passwort"_qs);
  EXPECT_FALSE(messages.contains(u"too-many-attempts-try-later"_qs));
}
