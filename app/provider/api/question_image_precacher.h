#pragma once
// Fills the image cache with the questions' pictures after a catalogue load; the store starts
// it and does not wait. It reports no failure.

#include "question_catalog_set.h"

#include "models/v2_question.h"

#include <memory>
#include <vector>

namespace morvik {

class QuestionImagePrecacher {
 public:
  virtual ~QuestionImagePrecacher() = default;
  // The questions point into catalogs, which the pre-cacher keeps for as long as it works.
  virtual void cacheQuestionImages(std::shared_ptr<const QuestionCatalogSet> catalogs,
                                   std::vector<const V2Question*> questions) = 0;
};

}  // namespace morvik
