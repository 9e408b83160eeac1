#pragma once
// Keeps main and additional questions together: each main question is followed directly by its
// additional question, and an additional question in a list is preceded by its main question.

#include "catalog_index.h"

#include "models/v2_exam_model.h"
#include "models/v2_question.h"

#include <vector>

namespace morvik {

// A question drawn for an exam model. Two are equal when their question ids and exam-model ids
// are (a question without exam model has exam-model id 0).
struct V2ExamQuestion {
  V2Question* question = nullptr;
  V2ExamModel* examModel = nullptr;
  bool operator==(const V2ExamQuestion& other) const;
};

// The pairing over the index's partners. With addMissingQuestions false only partners that are
// in the list themselves are placed; repeats (by question and exam model) are dropped.
std::vector<V2Question*> reorderQuestions(const CatalogIndex& index, const std::vector<V2Question*>& questions,
                                          bool addMissingQuestions = true);
std::vector<V2ExamQuestion> reorderQuestions(const CatalogIndex& index, const std::vector<V2ExamQuestion>& questions,
                                             bool addMissingQuestions = true);

}  // namespace morvik
