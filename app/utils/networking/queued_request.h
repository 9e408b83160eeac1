#pragma once
// A write waiting in the offline queue, and how it becomes a row of the table and back.
// A row holds no credential: no "Authorization", and the credential query parameters only
// by name (null), to be filled with their current value when the write is sent again.

#include "http_request.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

namespace morvik::net {

struct QueuedRequest {
  QString id;
  HttpRequest request;
  int retryCount = 0;
  QString account;  // fingerprint of the credential it was made with, empty for none
  QDateTime queuedAt;
  QDateTime lastAttemptAt;  // invalid until it was sent again
  QDateTime notBefore;      // invalid: due now
};

// A write that will never arrive, until the learner has seen and discarded it.
struct UndeliveredWrite {
  enum class Reason {
    refused,     // the server refused it for good (status)
    stale,       // the server holds a newer state (409)
    expired,     // it could not be sent for the whole of the queue's time limit
    noAccess,    // the access code it needs is gone
    unreadable,  // the queue's file or its row could not be read
  };
  QString id;
  QByteArray method;  // empty for a whole queue that could not be read
  QUrl url;
  QString account;
  QDateTime queuedAt;
  Reason reason = Reason::refused;
  int status = 0;
};

QString undeliveredReasonName(UndeliveredWrite::Reason reason);
// Unknown names read as refused.
UndeliveredWrite::Reason undeliveredReasonOf(const QString& name);

struct StoredRequestRow {
  QString id;
  QString method;
  QString path;
  QString headers;
  QString queryParameters;
  QString data;
  qint64 retryCount = 0;
  QString account;
  qint64 queuedAtMs = 0;
  qint64 lastAttemptAtMs = 0;
  qint64 notBeforeMs = 0;
};

// "examComputerToken" and "connectionCode".
const QStringList& credentialQueryParameters();

// Throws std::invalid_argument for a body that is no JSON (a multipart form, a plain text).
StoredRequestRow toStoredRow(const QString& id, const HttpRequest& request, const QDateTime& now);
// Throws (nlohmann::json::exception, std::invalid_argument) for a damaged row.
QueuedRequest fromStoredRow(const StoredRequestRow& row);

}  // namespace morvik::net
