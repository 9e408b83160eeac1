#pragma once
// The four kinds of value the preference store keeps.

#include <QHash>
#include <QString>

#include <stdexcept>
#include <variant>

namespace morvik::storage {

using PreferenceValue = std::variant<bool, qint64, double, QString>;
using PreferenceMap = QHash<QString, PreferenceValue>;

// "boolean", "integer", "double" or "text"
QString preferenceKindName(const PreferenceValue& value);

// A value stored under a key in another kind than the reader expects.
class PreferenceKindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace morvik::storage
