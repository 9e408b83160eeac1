#pragma once
// Which dialog a caught failure gets: title, message and banner picture by failure kind and, for
// an error answer, by status, with the caller's per-status handlers before the default ones.
// Pure: the texts are German source texts, looked up by the view that shows them.

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace morvik {

// The failure kinds of the HTTP client, in its order.
enum class FailureKind {
  connectionTimeout,
  sendTimeout,
  receiveTimeout,
  badCertificate,
  badResponse,
  cancel,
  connectionError,
  unknown,
};

// What the classification reads of a caught exception.
struct FailureReport {
  enum class Type { requestFailure, localizedMessage, other };
  Type type = Type::other;
  FailureKind kind = FailureKind::unknown;
  bool socketError = false;  // a connection error caused by an operating-system socket failure
  bool hasResponse = false;
  std::optional<int> status;  // absent when no status arrived
  QJsonValue body;            // the decoded body; undefined when the answer had none
  QString text;               // the exception's text
  QString title;              // a LocalizedMessage's title and message, ready to show
  QString message;

  // The form in which QML hands a failure over: { type: "request" | "localized" | "other",
  // kind: "connectionError", socketError, hasResponse, status, body, text, title, message }.
  static FailureReport fromVariant(const QVariantMap& map);
};

// The statuses whose default handler stands behind the caller's handlers, in this order.
inline constexpr int defaultHandlerStatuses[] = {403, 400, 500};

struct ErrorPresentation {
  enum class Outcome {
    errorDialog,     // the error banner dialog with title, message, picture and the details tile
    callerHandler,   // run the caller's handler number handlerIndex with the body
    defaultHandler,  // a plain banner dialog of a default handler: title, message (with params), picture
  };
  Outcome outcome = Outcome::errorDialog;
  int handlerIndex = -1;
  QString title;
  QString message;
  QVariantMap messageParams;  // named parameters of the message, filled after translation
  bool translate = true;      // false for a LocalizedMessage, which is already translated
  QString picture;
  QString summary;
  QString details;

  QVariantMap toVariant() const;
};

ErrorPresentation classifyFailure(const FailureReport& failure, const QList<int>& callerHandlerStatuses);

// The part before the first ":" of the first non-blank line; empty without such a line.
QString failureSummary(const QString& text);

}  // namespace morvik
