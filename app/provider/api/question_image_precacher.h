#pragma once
// Fills the image cache with the questions' pictures after a catalogue load; the store starts
// it and does not wait. It reports no failure.

#include "models/v2_question.h"

#include <vector>

namespace morvik {

class QuestionImagePrecacher {
 public:
  virtual ~QuestionImagePrecacher() = default;
  virtual void cacheQuestionImages(const std::vector<V2Question*>& questions) = 0;
};

}  // namespace morvik
