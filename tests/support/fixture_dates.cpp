#include "fixture_dates.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace morvik::test {

namespace {

QJsonValue shifted(const QJsonValue& value, qint64 days, const QStringList& keys, bool underKey) {
  if (value.isObject()) {
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
      it.value() = shifted(it.value(), days, keys, keys.contains(it.key()));
    return object;
  }
  if (value.isArray()) {
    QJsonArray array = value.toArray();
    for (auto it = array.begin(); it != array.end(); ++it) *it = shifted(*it, days, keys, underKey);
    return array;
  }
  if (!underKey || !value.isString() || !value.toString().contains(u'T')) return value;
  const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
  if (!date.isValid()) return value;
  // The offset written stays as written: a "Z" date stays in UTC.
  return date.addDays(days).toString(Qt::ISODateWithMs);
}

}  // namespace

QByteArray shiftedDates(const QByteArray& json, qint64 days, const QStringList& keys) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError) throw std::runtime_error(error.errorString().toStdString());
  const QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
  const QJsonValue moved = shifted(root, days, keys, false);
  return moved.isArray() ? QJsonDocument(moved.toArray()).toJson() : QJsonDocument(moved.toObject()).toJson();
}

}  // namespace morvik::test
