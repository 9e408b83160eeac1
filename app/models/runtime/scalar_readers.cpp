// The field kinds of the model conventions, read from a parser value.
#include "json_value_impl.h"
#include "model_read.h"
#include "utf8_text.h"

#include <cmath>

namespace models {

using simdjson::ondemand::json_type;
using simdjson::ondemand::number_type;

namespace {

// Whether the value is null, told by its first byte as `type()` tells it, but without the
// parser's dispatch on every kind: most nullable fields of a record are null.
bool startsNull(std::string_view token) { return !token.empty() && token.front() == 'n'; }
bool startsNull(JsonValue& value) { return startsNull(value.value.raw_json_token()); }

// Each reader first asks for the kind it expects, which leaves the value unread when it is of
// another kind; only then is the kind looked at (null, or a failure).

// Whole numbers: integers as they are, reals truncated toward zero; either must fit in 64 bits.
// Null gives 0 where `nullGivesZero`, else fails; where `null` is given, null sets it instead.
qint64 wholeNumber(JsonValue& value, bool strict, bool nullGivesZero = false, bool* null = nullptr) {
  int64_t integer = 0;
  if (value.value.get_int64().get(integer) == simdjson::SUCCESS) return integer;
  const json_type type = startsNull(value) ? json_type::null : value.type();
  if (type == json_type::null && null) {
    *null = true;
    return 0;
  }
  if (type == json_type::null && nullGivesZero) return 0;
  if (type != json_type::number) value.failKind(strict ? "an integer" : "a number");
  switch (value.get(value.value.get_number_type())) {
    case number_type::signed_integer:
    case number_type::unsigned_integer:
      value.context.fail("the number does not fit in a 64-bit whole number");
    case number_type::floating_point_number:
      break;
  }
  if (strict) value.context.fail("expected an integer, found a real number");
  double real = 0;
  if (value.value.get_double().get(real) != simdjson::SUCCESS || !std::isfinite(real))
    value.context.fail("the number is not finite");
  // 2^63 is exact as a double; anything at or past it does not fit.
  if (real >= 9223372036854775808.0 || real < -9223372036854775808.0)
    value.context.fail("the number does not fit in a 64-bit whole number");
  return static_cast<qint64>(std::trunc(real));
}

// Null gives 0.0 where `nullGivesZero`, else fails; where `null` is given, null sets it instead.
double realNumber(JsonValue& value, bool nullGivesZero = false, bool* null = nullptr) {
  double real = 0;
  if (value.value.get_double().get(real) == simdjson::SUCCESS && std::isfinite(real)) return real;
  const json_type type = startsNull(value) ? json_type::null : value.type();
  if (type == json_type::null && null) {
    *null = true;
    return 0.0;
  }
  if (type == json_type::null && nullGivesZero) return 0.0;
  if (type != json_type::number) value.failKind("a number");
  value.context.fail("the number is not finite");
}

// A string's text, or nothing when the value is null; anything else fails the read. The text
// is taken from the document itself, so the parser copies nothing; the value is then left
// unread, as the walk of its object or array skips it.
std::optional<QString> textOrNull(JsonValue& value) {
  const std::string_view token = value.value.raw_json_token();
  if (!token.empty() && token.front() == '"') {
    std::optional<QString> text = textFromJsonString(token);
    if (!text) value.context.fail("malformed JSON (a string with an invalid escape)");
    return text;
  }
  if (!startsNull(token) && value.type() != json_type::null) value.failKind("a string");
  return std::nullopt;
}

// The same for a model's text field, copied into the document's text blocks.
std::optional<Text> modelTextOrNull(JsonValue& value) {
  const std::string_view token = value.value.raw_json_token();
  if (!token.empty() && token.front() == '"') {
    std::optional<Text> text = value.context.texts.fromJsonString(token);
    if (!text) value.context.fail("malformed JSON (a string with an invalid escape)");
    return text;
  }
  if (!startsNull(token) && value.type() != json_type::null) value.failKind("a string");
  return std::nullopt;
}

// The bytes between the quotes of a string token (see textOrNull) that holds no escape, which
// is what the parser would copy out of it; nothing for any other token.
std::optional<std::string_view> plainString(std::string_view token) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!token.empty() && isSpace(token.back())) token.remove_suffix(1);
  if (token.size() < 2 || token.front() != '"' || token.back() != '"') return std::nullopt;
  const std::string_view inner = token.substr(1, token.size() - 2);
  if (inner.find('\\') != std::string_view::npos) return std::nullopt;
  return inner;
}

// A date's text is read where it stands in the document unless it holds an escape.
DateTime dateOf(JsonValue& value) {
  std::optional<std::string_view> plain = plainString(value.value.raw_json_token());
  if (!plain && value.type() != json_type::string) value.failKind("a date string");
  const std::string_view text = plain ? *plain : value.get(value.value.get_string());
  const std::optional<DateTime> date = DateTime::parse(text);
  if (!date) value.context.fail("not a date: \"" + std::string(text) + "\"");
  return *date;
}

template <class T, class ReadItem>
void readScalarList(JsonValue& value, QList<T>& out, ReadItem readItem) {
  out.clear();
  if (isNull(value)) return;
  ListGatherer<T> items;
  items.read(value, readItem);
  items.moveInto(out);
}

}  // namespace

void read(JsonValue& value, QString& out) {
  std::optional<QString> text = textOrNull(value);
  if (text)
    out = std::move(*text);
  else
    out.clear();
}

void read(JsonValue& value, std::optional<QString>& out) { out = textOrNull(value); }

void read(JsonValue& value, Text& out) {
  std::optional<Text> text = modelTextOrNull(value);
  if (text)
    out = std::move(*text);
  else
    out.clear();
}

void read(JsonValue& value, std::optional<Text>& out) { out = modelTextOrNull(value); }

void read(JsonValue& value, qint64& out) { out = wholeNumber(value, false, true); }

void readStrict(JsonValue& value, qint64& out) { out = wholeNumber(value, true, true); }

void read(JsonValue& value, double& out) { out = realNumber(value, true); }

void read(JsonValue& value, bool& out) {
  bool flag = false;
  if (value.value.get_bool().get(flag) == simdjson::SUCCESS)
    out = flag;
  else if (startsNull(value) || value.type() == json_type::null)
    out = false;
  else
    value.failKind("a boolean");
}

void read(JsonValue& value, DateTime& out) { out = startsNull(value) ? DateTime::now() : dateOf(value); }

void read(JsonValue& value, std::optional<qint64>& out) {
  bool null = false;
  const qint64 number = wholeNumber(value, false, false, &null);
  if (null)
    out.reset();
  else
    out = number;
}

void readStrict(JsonValue& value, std::optional<qint64>& out) {
  bool null = false;
  const qint64 number = wholeNumber(value, true, false, &null);
  if (null)
    out.reset();
  else
    out = number;
}

void read(JsonValue& value, std::optional<double>& out) {
  bool null = false;
  const double number = realNumber(value, false, &null);
  if (null)
    out.reset();
  else
    out = number;
}

void read(JsonValue& value, std::optional<bool>& out) {
  bool flag = false;
  if (value.value.get_bool().get(flag) == simdjson::SUCCESS)
    out = flag;
  else if (startsNull(value) || value.type() == json_type::null)
    out.reset();
  else
    value.failKind("a boolean");
}

void read(JsonValue& value, std::optional<DateTime>& out) {
  // A string is told by its opening quote; only anything else is asked its kind.
  const std::string_view token = value.value.raw_json_token();
  if (!token.empty() && token.front() == '"')
    out = dateOf(value);
  else if (startsNull(token) || value.type() == json_type::null)
    out.reset();
  else
    value.failKind("a date string");
}

void read(JsonValue& value, QStringList& out) {
  readScalarList(value, out, [](JsonValue& item) {
    std::optional<QString> text = textOrNull(item);
    if (!text) item.failKind("a string");
    return std::move(*text);
  });
}

void read(JsonValue& value, TextList& out) {
  readScalarList(value, out, [](JsonValue& item) {
    std::optional<Text> text = modelTextOrNull(item);
    if (!text) item.failKind("a string");
    return std::move(*text);
  });
}

void read(JsonValue& value, QList<qint64>& out) {
  readScalarList(value, out, [](JsonValue& item) { return wholeNumber(item, false); });
}

void read(JsonValue& value, QList<double>& out) {
  readScalarList(value, out, [](JsonValue& item) { return realNumber(item); });
}

void read(JsonValue& value, QList<bool>& out) {
  readScalarList(value, out, [](JsonValue& item) {
    if (item.type() != json_type::boolean) item.failKind("a boolean");
    return item.get(item.value.get_bool());
  });
}

void read(JsonValue& value, QList<DateTime>& out) { readScalarList(value, out, dateOf); }

std::optional<QString> readEnumKey(JsonValue& value) { return textOrNull(value); }

}  // namespace models
