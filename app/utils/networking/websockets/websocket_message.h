#pragma once
// One message of a JSON WebSocket channel: a text frame holding {"type": text, "payload": value}.

#include <QString>

#include <nlohmann/json.hpp>

namespace morvik::net {

struct WebsocketMessage {
  QString type;
  nlohmann::ordered_json payload;  // as received; {} when absent or null

  // Throws std::runtime_error saying what is wrong with the frame.
  static WebsocketMessage fromFrame(const QString& frame);
};

}  // namespace morvik::net
