#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Enumerations of the model files: each generated enum E specialises fromKey<E> and
// overloads key(E) and textForm(E).
//   fromKey<E>(text): the one value whose wire key is `text`; empty when none or several.
//   key(value): the value's wire key.
//   textForm(value): the enumeration's name, "." and the value's name ("MessageType.groupLeave").
template <class E>
std::optional<E> fromKey(QStringView key);
