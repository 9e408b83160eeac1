#pragma once

#include <QString>
#include <QVarLengthArray>
#include <QVariantMap>

#include <span>
#include <string_view>

// One piece of a stored text: a literal, or the mark where the value of parameter number
// `parameter` goes.
struct IntlPiece {
  std::u16string_view literal;
  int parameter = -1;
};

// A text of a language table as its pieces; a plain text is a single literal (or no piece).
using IntlForm = std::span<const IntlPiece>;

using IntlValues = QVarLengthArray<QString, 4>;

// A plain text without copying: the result refers to the table's static storage.
QString intlPlainText(IntlForm form);

// The pieces in order, each mark replaced by its value; nothing is escaped or trimmed.
QString intlFill(IntlForm form, const IntlValues& values);

// The values of the named parameters, in the given order, in their text form. Throws
// IntlEntryError when a parameter is absent from the map or maps to no value.
IntlValues intlParameterValues(const QVariantMap& params, std::span<const std::u16string_view> names);
