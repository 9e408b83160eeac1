// The field kinds of the model conventions, read from a parser value.
#include "json_value_impl.h"
#include "model_read.h"

#include <cmath>

namespace models {

using simdjson::ondemand::json_type;
using simdjson::ondemand::number_type;

namespace {

QString textOf(JsonValue& value) {
  const std::string_view text = value.get(value.value.get_string());
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whole numbers: integers as they are, reals truncated toward zero; either must fit in 64 bits.
qint64 wholeNumber(JsonValue& value, bool strict) {
  if (value.type() != json_type::number) value.failKind(strict ? "an integer" : "a number");
  switch (value.get(value.value.get_number_type())) {
    case number_type::signed_integer: {
      int64_t number = 0;
      if (value.value.get_int64().get(number) != simdjson::SUCCESS)
        value.context.fail("the number does not fit in a 64-bit whole number");
      return number;
    }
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

double realNumber(JsonValue& value) {
  if (value.type() != json_type::number) value.failKind("a number");
  double real = 0;
  if (value.value.get_double().get(real) != simdjson::SUCCESS || !std::isfinite(real))
    value.context.fail("the number is not finite");
  return real;
}

DateTime dateOf(JsonValue& value) {
  if (value.type() != json_type::string) value.failKind("a date string");
  const std::string_view text = value.get(value.value.get_string());
  const std::optional<DateTime> date = DateTime::parse(text);
  if (!date) value.context.fail("not a date: \"" + std::string(text) + "\"");
  return *date;
}

template <class T, class ReadItem>
void readScalarList(JsonValue& value, QList<T>& out, ReadItem readItem) {
  out.clear();
  if (isNull(value)) return;
  forEachItem(value, [&](JsonValue& item) { out.push_back(readItem(item)); });
}

}  // namespace

void read(JsonValue& value, QString& out) {
  const json_type type = value.type();
  if (type == json_type::null)
    out.clear();
  else if (type == json_type::string)
    out = textOf(value);
  else
    value.failKind("a string");
}

void read(JsonValue& value, qint64& out) { out = isNull(value) ? 0 : wholeNumber(value, false); }

void readStrict(JsonValue& value, qint64& out) { out = isNull(value) ? 0 : wholeNumber(value, true); }

void read(JsonValue& value, double& out) { out = isNull(value) ? 0.0 : realNumber(value); }

void read(JsonValue& value, bool& out) {
  const json_type type = value.type();
  if (type == json_type::null)
    out = false;
  else if (type == json_type::boolean)
    out = value.get(value.value.get_bool());
  else
    value.failKind("a boolean");
}

void read(JsonValue& value, DateTime& out) { out = isNull(value) ? DateTime::now() : dateOf(value); }

void read(JsonValue& value, QStringList& out) {
  readScalarList(value, out, [](JsonValue& item) {
    if (item.type() != json_type::string) item.failKind("a string");
    return textOf(item);
  });
}

void read(JsonValue& value, QList<qint64>& out) {
  readScalarList(value, out, [](JsonValue& item) { return wholeNumber(item, false); });
}

void read(JsonValue& value, QList<double>& out) { readScalarList(value, out, realNumber); }

void read(JsonValue& value, QList<bool>& out) {
  readScalarList(value, out, [](JsonValue& item) {
    if (item.type() != json_type::boolean) item.failKind("a boolean");
    return item.get(item.value.get_bool());
  });
}

void read(JsonValue& value, QList<DateTime>& out) { readScalarList(value, out, dateOf); }

std::optional<QString> readEnumKey(JsonValue& value) {
  const json_type type = value.type();
  if (type == json_type::null) return std::nullopt;
  if (type != json_type::string) value.failKind("a string");
  return textOf(value);
}

}  // namespace models
