/*
 * Checks how a failure report becomes what the user sees: an outcome, a title, a message and a
 * picture. Two builders make the reports, one for requests that got no usable answer and one for
 * error responses. A response's status is looked up first among the caller's codes and then among
 * the default handlers for 400, 403 and 500, and what is left falls to a generic dialog. The last
 * test starts one step earlier, from the map that QML passes, and follows it through the same
 * classification.
 */
#include "error_classification.h"

#include <gtest/gtest.h>

#include <QJsonObject>

using namespace morvik;
using Outcome = ErrorPresentation::Outcome;

namespace {

// The text is the same for whichever kind is passed, so tests that read the summary see
// "connectionError" even for a timeout. It holds further colons after the first one, which shows
// where the summary is cut.
FailureReport request(FailureKind kind, bool socketError = false) {
  FailureReport failure;
  failure.type = FailureReport::Type::requestFailure;
  failure.kind = kind;
  failure.socketError = socketError;
  failure.text = "RequestException [connectionError]: GET https://api.example/v2/student";
  return failure;
}

// Undefined stands for an absent body and differs from a JSON null. Passing false for hasResponse
// keeps the status in the report, so a test can show that it is then ignored.
FailureReport response(std::optional<int> status, QJsonValue body = QJsonValue::Undefined, bool hasResponse = true) {
  FailureReport failure = request(FailureKind::badResponse);
  failure.hasResponse = hasResponse;
  failure.status = status;
  failure.body = body;
  return failure;
}

}  // namespace

TEST(ErrorClassification, EachRequestKindHasItsTitleAndPicture) {
  // The socket flag splits connectionError in two: with it the user's own connection is blamed,
  // without it the server.
  const struct {
    FailureKind kind;
    bool socket;
    const char* title;
    const char* picture;
  } cases[] = {
      {FailureKind::connectionError, true, "Keine Internetverbindung",
       "assets/banner/banner_13_no_internet_laptop.webp"},
      {FailureKind::connectionError, false, "Server nicht erreichbar",
       "assets/banner/banner_15_server_not_reachable.webp"},
      {FailureKind::connectionTimeout, false, "Verbindungszeit überschritten",
       "assets/banner/banner_16_connection_timeout.webp"},
      {FailureKind::sendTimeout, false, "Senden abgebrochen", "assets/banner/banner_17_send_timeout.webp"},
      {FailureKind::receiveTimeout, false, "Server antwortet nicht", "assets/banner/banner_18_receive_timeout.webp"},
      {FailureKind::cancel, false, "Anfrage abgebrochen", "assets/banner/banner_19_request_cancelled.webp"},
      {FailureKind::badCertificate, false, "Zertifikatsfehler", "assets/banner/banner_20_invalid_certificate.webp"},
      {FailureKind::unknown, false, "Unbekannter Fehler", "assets/banner/Banner_14_accident.webp"},
  };
  for (const auto& c : cases) {
    const ErrorPresentation shown = classifyFailure(request(c.kind, c.socket), {});
    EXPECT_EQ(shown.outcome, Outcome::errorDialog) << c.title;
    // The titles contain umlauts and need decoding as UTF-8, while the picture paths are plain
    // ASCII and fit QLatin1String.
    EXPECT_EQ(shown.title, QString::fromUtf8(c.title));
    EXPECT_EQ(shown.picture, QLatin1String(c.picture)) << c.title;
    EXPECT_TRUE(shown.translate);
    EXPECT_EQ(shown.summary, "RequestException [connectionError]") << "the text up to its first colon";
  }
  EXPECT_EQ(classifyFailure(request(FailureKind::connectionError, true), {}).message,
            "Bitte überprüfe deine Internetverbindung. Manche Funktionen gehen ohne Internet nicht.");
}

TEST(ErrorClassification, UnhandledStatusShowsTheGenericDialogWithStatusAndBody) {
  // The status reads -1 both when it is missing and when there was no response, even though the
  // fourth row carries 502. An absent body is printed as {}, and a bare string keeps its JSON
  // quotes.
  const struct {
    FailureReport failure;
    const char* summary;
    const char* details;
  } cases[] = {
      {response(404), "Status 404", "{}"},
      {response(404, QJsonObject{{"reason", "gone"}}), "Status 404", R"({"reason":"gone"})"},
      {response(std::nullopt), "Status -1", "{}"},
      {response(502, QJsonValue::Undefined, false), "Status -1", "{}"},
      {response(409, QJsonValue("locked")), "Status 409", R"("locked")"},
  };
  for (const auto& c : cases) {
    const ErrorPresentation shown = classifyFailure(c.failure, {});
    EXPECT_EQ(shown.outcome, Outcome::errorDialog);
    EXPECT_EQ(shown.title, "Unbekannter Fehler");
    EXPECT_EQ(shown.message, "Ein unerwarteter Fehler trat auf.");
    EXPECT_EQ(shown.summary, QLatin1String(c.summary));
    EXPECT_EQ(shown.details, QLatin1String(c.details));
  }
}

TEST(ErrorClassification, DefaultHandlersAnswer403400And500) {
  EXPECT_EQ(classifyFailure(response(403), {}).title, "Aktion nicht erlaubt");
  EXPECT_EQ(classifyFailure(response(400), {}).message, "Deine Eingabe ist ungültig.");

  const ErrorPresentation withError = classifyFailure(response(500, QJsonObject{{"error", "db down"}}), {});
  EXPECT_EQ(withError.outcome, Outcome::defaultHandler);
  EXPECT_EQ(withError.title, "Server Fehler");
  // The message keeps its {error} placeholder, and the value travels separately in messageParams.
  // A change that fills it in early would break this pair of checks.
  EXPECT_EQ(withError.message, "Beim Bearbeiten Deiner Anfrage ist auf dem Server ein Fehler aufgetreten ({error}).");
  EXPECT_EQ(withError.messageParams.value("error").toString(), "db down");
  EXPECT_EQ(withError.picture, "assets/banner/Banner_14_accident.webp");

  EXPECT_EQ(classifyFailure(response(500), {}).messageParams.value("error").toString(), "unknown error")
      << "an absent body counts as an empty object";
  // A JSON null under "error" is treated like a missing key, unlike a value of the wrong type,
  // which the next test covers.
  EXPECT_EQ(classifyFailure(response(500, QJsonObject{{"error", QJsonValue::Null}}), {}).messageParams.value("error"),
            "unknown error");
}

TEST(ErrorClassification, A500BodyTheHandlerCannotReadGivesTheGenericDialog) {
  // The first body is no object and the second holds a number where a string is needed. Both give
  // up the 500 handler's own dialog instead of showing a partly filled message.
  for (const QJsonValue& body : {QJsonValue("Internal Server Error"), QJsonValue(QJsonObject{{"error", 42}})}) {
    const ErrorPresentation shown = classifyFailure(response(500, body), {});
    EXPECT_EQ(shown.outcome, Outcome::errorDialog);
    EXPECT_EQ(shown.title, "Unbekannter Fehler");
  }
}

TEST(ErrorClassification, CallerHandlersComeFirstAndHideTheDefaults) {
  EXPECT_EQ(classifyFailure(response(403), {404, 403}).outcome, Outcome::callerHandler);
  // The index is the position in the caller's list, not a status: 403 is second in {404, 403}, so
  // 1.
  EXPECT_EQ(classifyFailure(response(403), {404, 403}).handlerIndex, 1);
  EXPECT_EQ(classifyFailure(response(404), {404}).handlerIndex, 0);
  EXPECT_EQ(classifyFailure(response(409), {409, 409}).handlerIndex, 0) << "the first match wins";
  // A caller's list hides a default only for the codes it names, so 400 still reaches its default
  // handler here.
  EXPECT_EQ(classifyFailure(response(400), {404}).outcome, Outcome::defaultHandler);
  // -1 is what the generic dialog prints for a missing status, yet it cannot be used to catch a
  // cancelled request, which has no response to match.
  EXPECT_EQ(classifyFailure(request(FailureKind::cancel), {-1}).outcome, Outcome::errorDialog)
      << "handlers answer error responses only";
}

TEST(ErrorClassification, LocalizedMessageAndOtherExceptions) {
  FailureReport localized;
  localized.type = FailureReport::Type::localizedMessage;
  localized.title = "Code ungültig";
  localized.message = "Bitte prüfe den Code.";
  const ErrorPresentation shown = classifyFailure(localized, {});
  EXPECT_EQ(shown.title, "Code ungültig");
  EXPECT_EQ(shown.message, "Bitte prüfe den Code.");
  // The text arrives in its final wording, so it must not be looked up for translation again.
  EXPECT_FALSE(shown.translate);
  EXPECT_EQ(shown.picture, "assets/banner/Banner_14_accident.webp");

  FailureReport other;
  // The two blank lines are skipped for the summary, which then stops at the first of two colons.
  // The details keep the text whole, blank lines included.
  other.text = "\n  \nFirebaseAuthException: wrong-password: The password is invalid";
  const ErrorPresentation generic = classifyFailure(other, {403});
  EXPECT_EQ(generic.title, "Unbekannter Fehler");
  EXPECT_EQ(generic.summary, "FirebaseAuthException");
  EXPECT_EQ(generic.details, other.text);
}

// The summary is taken from the first line that has content, up to its first colon or whole if it
// has none. Text of nothing but white space gives an empty summary.
TEST(ErrorClassification, SummaryOfTexts) {
  EXPECT_EQ(failureSummary(""), "");
  EXPECT_EQ(failureSummary("  \n\t\n"), "");
  EXPECT_EQ(failureSummary("no colon here"), "no colon here");
  EXPECT_EQ(failureSummary("\nTypeError: x is undefined\nat line 3"), "TypeError");
}

TEST(ErrorClassification, ReadsTheFormQmlHandsOver) {
  const FailureReport failure = FailureReport::fromVariant({{"type", "request"},
                                                            {"kind", "badResponse"},
                                                            {"hasResponse", true},
                                                            {"status", 500},
                                                            {"body", QVariantMap{{"error", "x"}}}});
  EXPECT_EQ(failure.kind, FailureKind::badResponse);
  EXPECT_EQ(failure.status, 500);
  EXPECT_EQ(classifyFailure(failure, {}).messageParams.value("error"), "x");
  // An unfamiliar kind becomes unknown and a missing type becomes other, so such a map still
  // yields a report that can be shown.
  EXPECT_EQ(FailureReport::fromVariant({{"type", "request"}, {"kind", "somethingNew"}}).kind, FailureKind::unknown);
  EXPECT_EQ(FailureReport::fromVariant({{"text", "boom"}}).type, FailureReport::Type::other);
}
