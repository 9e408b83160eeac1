/*
 * Turns one text frame into a type and a payload: a parse with bounded nesting comes first, then
 * the checks of the message's shape.
 */
#include "websocket_message.h"

#include "../bounded_json.h"

#include <stdexcept>

namespace morvik::net {

namespace {
// Deeper frames are hostile; no message of ours nests this far.
constexpr int kMaxDepth = 32;
}  // namespace

WebsocketMessage WebsocketMessage::fromFrame(const QString& frame) {
  nlohmann::ordered_json json;
  try {
    json = parseBoundedJson<nlohmann::ordered_json>(frame.toStdString(), kMaxDepth);
  } catch (const nlohmann::json::exception& error) {
    // The library's exceptions do not derive from std::runtime_error, so they are rethrown as the
    // type callers are told to expect.
    throw std::runtime_error(error.what());
  }
  if (!json.is_object()) throw std::runtime_error("the frame is no JSON object");
  const auto type = json.find("type");
  if (type == json.end() || !type->is_string()) throw std::runtime_error("the frame has no text \"type\"");
  WebsocketMessage message{QString::fromStdString(type->get<std::string>()), nlohmann::ordered_json::object()};
  // Any other value, even a number or an array, is taken as it is.
  if (const auto payload = json.find("payload"); payload != json.end() && !payload->is_null())
    message.payload = std::move(*payload);
  return message;
}

}  // namespace morvik::net
