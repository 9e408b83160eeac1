#pragma once
// What a question is worth: its difficulty rates main and additional questions apart.

#include "catalog_index.h"

namespace morvik {

// The difficulty of the question's catalogue, or null.
const V2Difficulty* questionDifficulty(const CatalogIndex& index, const V2Question& question);
// 0 without a difficulty.
qint64 questionPoints(const CatalogIndex& index, const V2Question& question);

}  // namespace morvik
