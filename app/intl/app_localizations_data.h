#pragma once

// The rows of the four language tables, generated at build time from generated/texts.json.

#include "intl_template.h"

#include <span>
#include <string_view>

namespace AppLocalizationsData {

enum class RowKind : quint8 { plain, parameterised, plural };

struct Row {
  std::u16string_view source;  // the German source text; the row's key is made from it
  RowKind kind;
  std::span<const std::u16string_view> parameters;  // in the row's order
  bool hasZeroForm;
};

// A row in one language; a plural row has its one form, maybe a zero form, and the two and few
// forms of the languages that have them (empty elsewhere).
struct RowText {
  IntlForm other;
  IntlForm one;
  IntlForm zero;
  IntlForm two;
  IntlForm few;
};

extern const std::span<const Row> kRows;
// Indexed like kRows.
extern const std::span<const RowText> kDe;
extern const std::span<const RowText> kEn;
extern const std::span<const RowText> kHr;
extern const std::span<const RowText> kSl;

}  // namespace AppLocalizationsData
