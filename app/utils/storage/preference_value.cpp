/*
 * Names a value's kind by its position in the variant, so the cases must follow the order of
 * PreferenceValue's alternatives.
 */
#include "preference_value.h"

namespace morvik::storage {

QString preferenceKindName(const PreferenceValue& value) {
  switch (value.index()) {
    case 0:
      return QStringLiteral("boolean");
    case 1:
      return QStringLiteral("integer");
    case 2:
      return QStringLiteral("double");
    default:
      return QStringLiteral("text");
  }
}

}  // namespace morvik::storage
