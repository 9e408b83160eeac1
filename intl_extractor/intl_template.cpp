/*
 * Gathers parameter values in the order of their names and puts them into a text's pieces by
 * number, so both sides must use the same order.
 */
#include "intl_template.h"

#include "intl_entry_error.h"

namespace {

QString rawString(std::u16string_view text) {
  // Nothing is copied: the characters must outlive the string and its shallow copies.
  return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

}  // namespace

QString intlPlainText(IntlForm form) { return form.empty() ? QString() : rawString(form.front().literal); }

QString intlFill(IntlForm form, const IntlValues& values) {
  QString text;
  for (const IntlPiece& piece : form) {
    // The default -1 marks a literal; 0 is already the first parameter.
    if (piece.parameter < 0)
      text += QStringView(piece.literal.data(), qsizetype(piece.literal.size()));
    else
      text += values.at(piece.parameter);
  }
  return text;
}

IntlValues intlParameterValues(const QVariantMap& params, std::span<const std::u16string_view> names) {
  IntlValues values;
  for (std::u16string_view name : names) {
    const QVariant value = params.value(rawString(name));
    if (!value.isValid() || value.isNull())
      throw IntlEntryError(QStringLiteral("the parameter \"%1\" is missing").arg(rawString(name)));
    values.append(value.toString());
  }
  return values;
}
