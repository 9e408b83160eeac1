/*
 * Converts push message data between JSON and its record, in both directions. Reading settles the
 * type first and then takes six optional texts; writing puts the same seven keys back. Both
 * directions and the error texts get the type names from wireName, so a name is changed in one
 * place. An absent field and a null one read alike, and both are written as null.
 */
#include "parsed_remote_message.h"

#include <QStringList>

#include <array>

namespace morvik::push {

namespace {

// A topic left out here is refused by topicOf even if wireName knows it, and the error texts do
// not list it.
constexpr std::array topics{
    ParsedRemoteMessageTopic::learnReminder,      ParsedRemoteMessageTopic::chat,
    ParsedRemoteMessageTopic::chatReadStatus,     ParsedRemoteMessageTopic::chatReceivedStatus,
    ParsedRemoteMessageTopic::updateNotification, ParsedRemoteMessageTopic::deleteNotification,
};

QString supportedNames() {
  QStringList names;
  for (ParsedRemoteMessageTopic topic : topics) names << wireName(topic);
  return names.join(QStringLiteral(", "));
}

ParsedRemoteMessageTopic topicOf(const Json& data) {
  const auto found = data.find("type");
  if (found == data.end() || found->is_null()) {
    throw std::invalid_argument(("push message without \"type\"; supported: " + supportedNames()).toStdString());
  }
  // A type that is not text is compared by its JSON form: 5 becomes "5", matches no topic and is
  // quoted in the error below.
  const QString name =
      found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString::fromStdString(found->dump());
  for (ParsedRemoteMessageTopic topic : topics) {
    if (wireName(topic) == name) return topic;
  }
  throw std::invalid_argument(
      ("unsupported push message type \"" + name + "\"; supported: " + supportedNames()).toStdString());
}

// Nothing is converted: 12 throws instead of becoming "12", while an empty string stays a present,
// empty text.
std::optional<QString> textOf(const Json& data, const char* key) {
  const auto found = data.find(key);
  if (found == data.end() || found->is_null()) return std::nullopt;
  if (!found->is_string()) throw MessageTypeError(std::string("push message field \"") + key + "\" is not text");
  return QString::fromStdString(found->get<std::string>());
}

Json jsonOf(const std::optional<QString>& text) { return text ? Json(text->toStdString()) : Json(nullptr); }

}  // namespace

QString wireName(ParsedRemoteMessageTopic topic) {
  // Without a default case, compilers can warn about an enumerator that has no name here; the
  // return after the switch serves values outside the enumeration.
  switch (topic) {
    case ParsedRemoteMessageTopic::learnReminder:
      return QStringLiteral("learn_reminder");
    case ParsedRemoteMessageTopic::chat:
      return QStringLiteral("chat");
    case ParsedRemoteMessageTopic::chatReadStatus:
      return QStringLiteral("chat_read_status");
    case ParsedRemoteMessageTopic::chatReceivedStatus:
      return QStringLiteral("chat_received_status");
    case ParsedRemoteMessageTopic::updateNotification:
      return QStringLiteral("update_notification");
    case ParsedRemoteMessageTopic::deleteNotification:
      return QStringLiteral("delete_notification");
  }
  return {};
}

QString toCustomString(ParsedRemoteMessageTopic topic) {
  return topic == ParsedRemoteMessageTopic::chatReceivedStatus ? QString() : wireName(topic);
}

ParsedRemoteMessage ParsedRemoteMessage::fromJson(const Json& data) {
  // find() on a value that is no object just finds nothing, so without this check an array would
  // be reported as lacking its "type".
  if (!data.is_object()) throw MessageTypeError("push message data is not an object");
  ParsedRemoteMessage parsed;
  parsed.type = topicOf(data);
  parsed.notificationStoreId = textOf(data, "notification_store_id");
  parsed.notificationIds = textOf(data, "notification_ids");
  parsed.message = textOf(data, "message");
  parsed.sender = textOf(data, "sender");
  parsed.receiver = textOf(data, "receiver");
  parsed.messageObject = textOf(data, "message_object");
  return parsed;
}

Json ParsedRemoteMessage::toJson() const {
  // The ordered JSON type keeps insertion order, so the sequence of these assignments is the order
  // of the keys.
  Json json = Json::object();
  json["type"] = wireName(type).toStdString();
  json["notification_store_id"] = jsonOf(notificationStoreId);
  json["notification_ids"] = jsonOf(notificationIds);
  json["message"] = jsonOf(message);
  json["sender"] = jsonOf(sender);
  json["receiver"] = jsonOf(receiver);
  json["message_object"] = jsonOf(messageObject);
  return json;
}

}  // namespace morvik::push
