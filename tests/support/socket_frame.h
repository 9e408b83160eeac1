#pragma once
// The frames the stand-ins on the sample back-end's sockets send: {"type", "payload"}.

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace morvik::test {

inline QString socketFrame(const QString& type, const QJsonObject& payload = {}) {
  return QString::fromUtf8(
      QJsonDocument(QJsonObject{{u"type"_qs, type}, {u"payload"_qs, payload}}).toJson(QJsonDocument::Compact));
}

}  // namespace morvik::test
