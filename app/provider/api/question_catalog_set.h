#pragma once
// The loaded question catalogues, held once and shared: the store, the learning engine and the
// image pre-cacher hold the same set for as long as each of them needs it, so nothing points
// into catalogues that a later load has freed. A load replaces the whole set. The store is the
// only writer (version flags and saved marks, in place, on the UI thread); all others read.

#include "models/v2_question_catalog.h"

#include <memory>
#include <vector>

namespace morvik {

using QuestionCatalogSet = std::vector<V2QuestionCatalog>;

}  // namespace morvik
