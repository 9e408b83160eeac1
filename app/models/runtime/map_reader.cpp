// Keys and text values of the map conversion.
#include "json_value_impl.h"
#include "model_read.h"
#include "utf8_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace models {

using simdjson::ondemand::json_type;
using simdjson::ondemand::number_type;

namespace {

// The text form of a real number as the back-end's own runtime writes it: the shortest
// digits that read back, with ".0" on whole values and exponents from 1e21 and below 1e-6.
std::string realText(double real) {
  char buffer[64];
  const double magnitude = std::fabs(real);
  const bool exponential = magnitude >= 1e21 || (magnitude != 0 && magnitude < 1e-6);
  const auto format = exponential ? std::chars_format::scientific : std::chars_format::fixed;
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, real, format);
  std::string text(buffer, end);
  if (exponential) {
    // "1.5e-07" becomes "1.5e-7".
    const size_t e = text.find('e');
    size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
  } else if (text.find('.') == std::string::npos) {
    text += ".0";
  }
  return text;
}

}  // namespace

bool mapKey(std::string_view key, QString& out) {
  out = textFromUtf8(key);
  return true;
}

bool mapKey(std::string_view key, qint64& out) {
  std::string_view digits = key;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || digits.front() == '+' || digits.front() == '-') return false;
  // Read as the negative magnitude so that the smallest 64-bit number fits too.
  qint64 value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    if (value < (std::numeric_limits<qint64>::min() + (c - '0')) / 10) return false;
    value = value * 10 - (c - '0');
  }
  if (!negative) {
    if (value == std::numeric_limits<qint64>::min()) return false;
    value = -value;
  }
  out = value;
  return true;
}

void readMapValue(JsonValue& value, QString& out) {
  switch (value.type()) {
    case json_type::null:
      out.clear();
      return;
    case json_type::string:
      read(value, out);
      return;
    case json_type::boolean:
      out = value.get(value.value.get_bool()) ? QStringLiteral("true") : QStringLiteral("false");
      return;
    case json_type::number: {
      std::string text;
      if (value.get(value.value.get_number_type()) == number_type::floating_point_number) {
        text = realText(value.get(value.value.get_double()));
      } else {
        const std::string_view token = value.value.raw_json_token();
        text = std::string(token.substr(0, token.find_first_of(" \t\r\n,}]")));
      }
      out = QString::fromStdString(text);
      return;
    }
    case json_type::object: {
      // The back-end sends strings here; anything else is kept as its JSON text.
      const std::string_view json = value.get(value.get(value.value.get_object()).raw_json());
      out = QString::fromUtf8(json.data(), static_cast<qsizetype>(json.size()));
      return;
    }
    case json_type::array: {
      const std::string_view json = value.get(value.get(value.value.get_array()).raw_json());
      out = QString::fromUtf8(json.data(), static_cast<qsizetype>(json.size()));
      return;
    }
  }
}

void readStrict(JsonValue& value, ModelMap<QString, QString>& out) {
  out.clear();
  if (isNull(value)) return;
  forEachField(value, [&](std::string_view key, JsonValue& item) {
    if (item.type() != json_type::string) item.failKind("a string");
    QString text;
    read(item, text);
    out.insert(textFromUtf8(key), std::move(text));
  });
}

}  // namespace models
