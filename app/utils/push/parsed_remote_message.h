#pragma once
// The data part of a push message, read into its record.

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace morvik::push {

using Json = nlohmann::ordered_json;

enum class ParsedRemoteMessageTopic {
  learnReminder,
  chat,
  chatReadStatus,
  chatReceivedStatus,
  updateNotification,
  deleteNotification,
};

// The value of "type" on the wire, e.g. "learn_reminder".
QString wireName(ParsedRemoteMessageTopic topic);
// The filter text compared with notification topic names: the wire name, but empty for
// chatReceivedStatus, which no topic names.
QString toCustomString(ParsedRemoteMessageTopic topic);

// A field holding a value of the wrong kind.
class MessageTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ParsedRemoteMessage {
  ParsedRemoteMessageTopic type = ParsedRemoteMessageTopic::learnReminder;
  std::optional<QString> notificationStoreId;
  std::optional<QString> notificationIds;  // tags of shown notifications, separated by ","
  std::optional<QString> message;
  std::optional<QString> sender;
  std::optional<QString> receiver;
  std::optional<QString> messageObject;

  // A missing, null or unknown "type" throws std::invalid_argument naming the supported wire
  // names; a field that is not text throws MessageTypeError.
  static ParsedRemoteMessage fromJson(const Json& data);
  // All seven keys in order, absent values as null.
  Json toJson() const;

  bool operator==(const ParsedRemoteMessage&) const = default;
};

}  // namespace morvik::push
