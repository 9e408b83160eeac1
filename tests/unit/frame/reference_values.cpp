/*
 * Loads the reference JSON from a path fixed at build time and turns its colour texts into
 * numbers.
 */
#include "reference_values.h"

#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

QJsonObject materialReference() {
  QFile file(QStringLiteral(MATERIAL_REFERENCE_JSON));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("reference values missing");
  return QJsonDocument::fromJson(file.readAll()).object();
}

// Skips the "0x"; text that isn't hexadecimal gives 0.
std::uint32_t argbFromText(const QString& text) { return text.mid(2).toUInt(nullptr, 16); }
