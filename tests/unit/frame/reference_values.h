#pragma once
// The values the Material colour utilities give for our test cases (tools/material_colour_reference.mjs).

#include <QJsonObject>

#include <cstdint>

QJsonObject materialReference();
std::uint32_t argbFromText(const QString& text);  // "0xAARRGGBB"
