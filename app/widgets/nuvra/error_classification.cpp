/*
 * Turns a caught failure, handed over as a map, into the texts, picture and details of a dialog,
 * and back into a map. fromVariant decodes the input, and classifyFailure starts from the generic
 * error texts and overwrites them step by step: first by failure type, then by kind, and for a bad
 * response by status. Handlers of the caller win over the default ones, and a status that neither
 * covers is shown with its number and body. Nothing is kept between calls, so the result depends
 * on the arguments alone.
 */
#include "error_classification.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace morvik {
namespace {

constexpr auto accidentPicture = "assets/banner/Banner_14_accident.webp";
constexpr auto offlineMessage =
    "Bitte überprüfe deine Internetverbindung. Manche Funktionen gehen ohne Internet nicht.";

// The pointers refer to string literals, which live as long as the process, so the struct can be
// copied and returned freely.
struct KindTexts {
  const char* title;
  const char* message;
  const char* picture;
};

// socketError matters for connectionError alone, where it picks the title and picture; the message
// is the same either way. The switch has no default label, so a compiler that checks enum switches
// can point out a newly added kind. badResponse and unknown leave the switch and get the generic
// texts.
KindTexts textsForKind(FailureKind kind, bool socketError) {
  switch (kind) {
    case FailureKind::connectionError:
      if (socketError)
        return {"Keine Internetverbindung", offlineMessage, "assets/banner/banner_13_no_internet_laptop.webp"};
      return {"Server nicht erreichbar", offlineMessage, "assets/banner/banner_15_server_not_reachable.webp"};
    case FailureKind::connectionTimeout:
      return {"Verbindungszeit überschritten",
              "Der Verbindungsaufbau zum Server dauerte zu lange. Bitte versuche es erneut.",
              "assets/banner/banner_16_connection_timeout.webp"};
    case FailureKind::sendTimeout:
      return {"Senden abgebrochen",
              "Das Senden der Daten dauerte zu lange. Bitte überprüfe deine Verbindung. Manche Funktionen gehen ohne "
              "Internet nicht.",
              "assets/banner/banner_17_send_timeout.webp"};
    case FailureKind::receiveTimeout:
      return {"Server antwortet nicht",
              "Der Server hat nicht rechtzeitig geantwortet. Bitte versuche es später erneut.",
              "assets/banner/banner_18_receive_timeout.webp"};
    case FailureKind::cancel:
      return {"Anfrage abgebrochen", "Die Anfrage wurde abgebrochen.",
              "assets/banner/banner_19_request_cancelled.webp"};
    case FailureKind::badCertificate:
      return {"Zertifikatsfehler",
              "Eine sichere Verbindung konnte nicht hergestellt werden. Prüfe Datum/Uhrzeit deines Geräts und führe "
              "ein System Update durch und versuche es später erneut.",
              "assets/banner/banner_20_invalid_certificate.webp"};
    case FailureKind::badResponse:
    case FailureKind::unknown:
      break;
  }
  return {"Unbekannter Fehler", "Ein unerwarteter Fehler trat auf.", accidentPicture};
}

// The match is exact and case-sensitive. An empty or unlisted name gives unknown, which is also
// why "unknown" itself needs no entry in the table.
FailureKind kindFromName(const QString& name) {
  static const std::pair<const char*, FailureKind> names[] = {
      {"connectionTimeout", FailureKind::connectionTimeout},
      {"sendTimeout", FailureKind::sendTimeout},
      {"receiveTimeout", FailureKind::receiveTimeout},
      {"badCertificate", FailureKind::badCertificate},
      {"badResponse", FailureKind::badResponse},
      {"cancel", FailureKind::cancel},
      {"connectionError", FailureKind::connectionError},
  };
  for (const auto& [text, kind] : names)
    if (name == QLatin1String(text)) return kind;
  return FailureKind::unknown;
}

QString compactJson(const QJsonValue& value) {
  // QJsonDocument holds only objects and arrays: wrap any other value in an array and unwrap it.
  const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  // Cuts off the first and last byte, the brackets of the helper array: 7 is written as [7] and
  // comes back as 7, and an empty object goes from [{}] to {}.
  return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

// The default handlers show a plain banner; the 500 one reads "error" of an object body and
// fails (nullopt) on any other body or a non-text value.
std::optional<ErrorPresentation> defaultHandlerDialog(int status, const QJsonValue& body) {
  ErrorPresentation shown;
  shown.outcome = ErrorPresentation::Outcome::defaultHandler;
  shown.picture = accidentPicture;
  switch (status) {
    case 403:
      shown.title = "Aktion nicht erlaubt";
      shown.message = "Diese Aktion kannst du nicht ausführen.";
      return shown;
    case 400:
      shown.title = "Ungültige Eingabe";
      shown.message = "Deine Eingabe ist ungültig.";
      return shown;
    case 500: {
      if (!body.isObject()) return std::nullopt;
      const QJsonValue error = body.toObject().value("error");
      // A missing or null "error" is accepted and shown as "unknown error" below, while a body
      // such as {"error": 7} makes the handler fail.
      if (!error.isUndefined() && !error.isNull() && !error.isString()) return std::nullopt;
      shown.title = "Server Fehler";
      // The placeholder stays in the text, and its value travels separately in messageParams under
      // the same name, so that the source text can still be found for translation.
      shown.message = "Beim Bearbeiten Deiner Anfrage ist auf dem Server ein Fehler aufgetreten ({error}).";
      shown.messageParams.insert("error", error.isString() ? error.toString() : QStringLiteral("unknown error"));
      return shown;
    }
  }
  // The cases have to cover defaultHandlerStatuses: a status listed there without a case here ends
  // up in the generic dialog.
  return std::nullopt;
}

}  // namespace

// Keys that are absent give empty texts and false flags, so an empty map is a valid report of type
// other and kind unknown.
FailureReport FailureReport::fromVariant(const QVariantMap& map) {
  FailureReport report;
  const QString type = map.value("type").toString();
  report.type = type == "request" ? Type::requestFailure : type == "localized" ? Type::localizedMessage : Type::other;
  report.kind = kindFromName(map.value("kind").toString());
  report.socketError = map.value("socketError").toBool();
  report.hasResponse = map.value("hasResponse").toBool();
  const QVariant status = map.value("status");
  // Without this check a missing or null status would become 0, and the report could no longer
  // tell it from a real number.
  if (status.isValid() && !status.isNull()) report.status = status.toInt();
  // Without the key the field keeps its default; classifyFailure treats an undefined body and a
  // null one alike.
  if (map.contains("body")) report.body = QJsonValue::fromVariant(map.value("body"));
  report.text = map.value("text").toString();
  report.title = map.value("title").toString();
  report.message = map.value("message").toString();
  return report;
}

QVariantMap ErrorPresentation::toVariant() const {
  // Indexed by the numeric value of Outcome, so the names must stand in the order of the
  // enumerators.
  static const char* outcomes[] = {"errorDialog", "callerHandler", "defaultHandler"};
  return {
      {"outcome", outcomes[int(outcome)]},
      {"handlerIndex", handlerIndex},
      {"title", title},
      {"message", message},
      {"messageParams", messageParams},
      {"translate", translate},
      {"picture", picture},
      {"summary", summary},
      {"details", details},
  };
}

// Blank lines at the start are skipped. "\nSocketException: failed" gives "SocketException", and a
// line without a colon is returned whole, with its outer spaces.
QString failureSummary(const QString& text) {
  for (const QString& line : text.split('\n'))
    if (!line.trimmed().isEmpty()) return line.section(':', 0, 0);
  return {};
}

// Each return hands out the presentation as filled so far, so whatever a branch does not set keeps
// its generic value. A localized message, for example, still shows the accident picture, and its
// text is marked as not to be translated again.
ErrorPresentation classifyFailure(const FailureReport& failure, const QList<int>& callerHandlerStatuses) {
  ErrorPresentation shown;
  const KindTexts defaults = textsForKind(FailureKind::unknown, false);
  shown.title = defaults.title;
  shown.message = defaults.message;
  shown.picture = defaults.picture;
  shown.summary = failureSummary(failure.text);
  shown.details = failure.text;

  switch (failure.type) {
    case FailureReport::Type::localizedMessage:
      shown.title = failure.title;
      shown.message = failure.message;
      shown.translate = false;
      return shown;
    case FailureReport::Type::other:
      return shown;
    case FailureReport::Type::requestFailure:
      break;
  }
  // Any kind other than badResponse is settled by its texts alone; neither the status nor the
  // caller's handlers are looked at.
  if (failure.kind != FailureKind::badResponse) {
    const KindTexts texts = textsForKind(failure.kind, failure.socketError);
    shown.title = texts.title;
    shown.message = texts.message;
    shown.picture = texts.picture;
    return shown;
  }

  // A missing status becomes -1, which is none of the default statuses. It is still compared with
  // the caller's list, so a caller that lists -1 gets these failures.
  const int status = failure.hasResponse && failure.status ? *failure.status : -1;
  const QJsonValue body =
      failure.body.isUndefined() || failure.body.isNull() ? QJsonValue(QJsonObject{}) : failure.body;
  // handlerIndex is the position in the caller's list: with {404, 400} a status of 400 gives 1. If
  // a status is listed twice, the first position counts.
  if (const auto index = callerHandlerStatuses.indexOf(status); index >= 0) {
    shown.outcome = ErrorPresentation::Outcome::callerHandler;
    shown.handlerIndex = int(index);
    return shown;
  }
  for (const int handled : defaultHandlerStatuses) {
    if (handled != status) continue;
    // A default handler that cannot read the body gives the generic dialog.
    if (auto dialog = defaultHandlerDialog(status, body)) return *dialog;
    // The generic texts set at the start, with the summary and details taken from the failure's
    // text.
    return shown;
  }
  // No handler knows the status: a 404 without a body shows "Status 404" with {} as details, and a
  // missing status shows "Status -1".
  shown.summary = QStringLiteral("Status %1").arg(status);
  shown.details = compactJson(body);
  return shown;
}

}  // namespace morvik
