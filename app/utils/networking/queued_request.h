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
};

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
};

// "examComputerToken" and "connectionCode".
const QStringList& credentialQueryParameters();

// Throws std::invalid_argument for a body that is no JSON (a multipart form, a plain text).
StoredRequestRow toStoredRow(const QString& id, const HttpRequest& request, const QDateTime& now);
// Throws (nlohmann::json::exception, std::invalid_argument) for a damaged row.
QueuedRequest fromStoredRow(const StoredRequestRow& row);

}  // namespace morvik::net
