#pragma once

#include <QString>

#include <functional>
#include <optional>

// Authors' notes: every line holding "#ToDo" (case-sensitive) is dropped.
QString dropToDoLines(const QString& text);

// The value of a "%name%" placeholder, or nothing when the name is not one of ours.
using PlaceholderLookup = std::function<std::optional<QString>(const QString& name)>;

// Replaces every "%name%" (name of ASCII word characters) that the lookup knows; others stay as
// written, percent signs included.
QString replacePlaceholders(const QString& text, const PlaceholderLookup& lookup);
