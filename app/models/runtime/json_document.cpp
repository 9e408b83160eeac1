// Walking a document: objects, arrays, paths, depth and the whole-document entry point.
#include "json_value_impl.h"
#include "model_logging.h"
#include "model_read_error.h"
#include "read_buffers_impl.h"

namespace models {

namespace {

bool isPlainKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key)
    if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

}  // namespace

void ReadContext::enter() {
  if (++depth_ > kMaxNestingDepth) fail("nesting deeper than " + std::to_string(kMaxNestingDepth) + " levels");
}

std::string ReadContext::pathText() const {
  std::string out = "$";
  for (const Segment& segment : path_) {
    if (segment.isIndex) {
      out += '[' + std::to_string(segment.index) + ']';
    } else if (isPlainKey(segment.key)) {
      out += '.';
      out += segment.key;
    } else {
      out += "[\"";
      out += segment.key;
      out += "\"]";
    }
  }
  return out;
}

void ReadContext::fail(std::string message) const { throw ModelReadError(pathText(), std::move(message)); }

void ReadContext::failAt(std::string_view key, std::string message) const {
  ReadContext at = *this;
  at.pushKey(key);
  at.fail(std::move(message));
}

const char* describe(simdjson::ondemand::json_type type) {
  using simdjson::ondemand::json_type;
  switch (type) {
    case json_type::array:
      return "an array";
    case json_type::object:
      return "an object";
    case json_type::number:
      return "a number";
    case json_type::string:
      return "a string";
    case json_type::boolean:
      return "a boolean";
    case json_type::null:
      return "null";
  }
  return "an unknown value";
}

simdjson::ondemand::json_type JsonValue::type() { return get(value.type()); }

void JsonValue::failParse(simdjson::error_code error) {
  context.fail(std::string("malformed JSON (") + simdjson::error_message(error) + ")");
}

void JsonValue::failKind(std::string_view expected) {
  context.fail("expected " + std::string(expected) + ", found " + describe(type()));
}

bool isNull(JsonValue& value) { return value.type() == simdjson::ondemand::json_type::null; }

void failMissing(JsonValue& object, std::string_view key) { object.context.failAt(key, "required record is missing"); }

void warnMissing(JsonValue& object, std::string_view key, const char* message) {
  ReadContext at = object.context;
  at.pushKey(key);
  qCWarning(lcModels, "%s is missing or null: %s", at.pathText().c_str(), message);
}

namespace {

// A key as it stands in the document when it holds no escape (the common case, no copy),
// else unescaped. The document is validated, so its closing quote is there.
std::string_view keyOf(JsonValue& json, simdjson::ondemand::field& field) {
  const char* const start = field.key().raw();
  const char* end = start;
  while (*end != '"' && *end != '\\') ++end;
  if (*end == '"') return {start, static_cast<size_t>(end - start)};
  return json.get(field.unescaped_key());
}

}  // namespace

void forEachFieldOf(JsonValue& json, FieldVisitor visit, void* visitor) {
  simdjson::ondemand::object object;
  if (json.value.get_object().get(object) != simdjson::SUCCESS) json.failKind("an object");
  ReadContext& context = json.context;
  context.enter();
  for (auto result : object) {
    simdjson::ondemand::field field = json.get(std::move(result));
    const std::string_view key = keyOf(json, field);
    context.pushKey(key);
    JsonValue value(field.value(), context);
    visit(visitor, key, value);
    context.pop();
  }
  context.leave();
}

void forEachItemOf(JsonValue& json, ItemVisitor visit, void* visitor) {
  simdjson::ondemand::array array;
  if (json.value.get_array().get(array) != simdjson::SUCCESS) json.failKind("an array");
  ReadContext& context = json.context;
  context.enter();
  size_t index = 0;
  for (auto result : array) {
    context.pushIndex(index++);
    JsonValue item(json.get(std::move(result)), context);
    visit(visitor, item);
    context.pop();
  }
  context.leave();
}

void readDocumentWith(QByteArrayView text, DocumentReader read, void* reader) {
  ReadBuffersLease buffers(text);
  ReadContext context;
  const auto fail = [&](simdjson::error_code error) {
    context.fail(std::string("malformed JSON (") + simdjson::error_message(error) + ")");
  };
  simdjson::ondemand::document document;
  if (const auto error = buffers.parser().iterate(buffers.input()).get(document)) fail(error);
  simdjson::ondemand::json_type type;
  if (const auto error = document.type().get(type)) fail(error);
  if (type != simdjson::ondemand::json_type::object && type != simdjson::ondemand::json_type::array)
    context.fail(std::string("expected an object or an array, found ") + describe(type));
  simdjson::ondemand::value root;
  if (const auto error = document.get_value().get(root)) fail(error);
  JsonValue value(root, context);
  read(reader, value);
  // A location still inside the input means something follows the root value.
  const char* rest = nullptr;
  if (document.current_location().get(rest) == simdjson::SUCCESS) context.fail("unexpected content after the document");
}

}  // namespace models
