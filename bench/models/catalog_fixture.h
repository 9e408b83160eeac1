#pragma once

#include <cstddef>
#include <string>

// A seeded catalogue answer of at least `bytes` bytes: topics with designation maps and long
// id lists, questions with versions, texts in four languages (their own letters, quotation marks
// and line breaks), images and nested versions.
std::string makeCatalogDocument(std::size_t bytes);
