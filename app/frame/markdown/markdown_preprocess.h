#pragma once

#include "custom_tag_scan.h"

#include <QString>

#include <functional>
#include <optional>

// The value of a "%name%" placeholder, or nothing when the name is not one of ours.
using PlaceholderLookup = std::function<std::optional<QString>(const QString& name)>;

// The source as the parser reads it (UTF-8), made line by line: a line holding the authors' note
// "#ToDo" (case-sensitive) is dropped; every "%name%" (name of ASCII word characters) that the
// lookup knows is replaced, others stay as written, percent signs included; then the custom tags
// are marked (custom_tag_scan.h).
TaggedSource prepareMarkdownSource(const QString& source, const PlaceholderLookup& lookup);
