#pragma once
// Every index the learning engine keeps over one catalogue set, built in one walk and never
// changed afterwards, so a reader (or a suspended recomputation) holding it keeps a consistent
// view. It shares ownership of the set it points into.

#include "provider/api/question_catalog_set.h"

#include "models/v2_difficulty.h"
#include "models/v2_exam_model.h"
#include "models/v2_image.h"
#include "models/v2_question.h"
#include "models/v2_topic.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace morvik {

// A topic as the engine lists it: a catalogue topic, a topic of an exam model's view merged
// over its parts, or a custom topic. The questions are the catalogue's own objects.
struct ViewTopic {
  qint64 id = 0;
  const decltype(V2Topic::designations)* designations = nullptr;
  const V2Image* previewImage = nullptr;
  std::vector<V2Question*> questions;
};

using TopicsView = std::vector<ViewTopic>;

struct CatalogIndex {
  std::shared_ptr<QuestionCatalogSet> catalogs;

  std::vector<V2ExamModel*> examModels;  // catalogue by catalogue, not de-duplicated
  std::vector<ViewTopic> topics;         // distinct by id: first position, last object
  std::unordered_map<qint64, std::vector<V2Question*>> examModelQuestions;
  std::unordered_map<qint64, std::vector<V2Question*>> topicQuestions;
  std::unordered_map<qint64, const V2Difficulty*> questionDifficulties;
  std::vector<V2Question*> questions;  // distinct by id: first position, last object
  std::unordered_map<qint64, size_t> questionPositions;  // the known question ids
  std::unordered_set<qint64> additionalQuestionIds;
  // The main questions of each catalogue topic object, counted by difficulty (difficulty id,
  // count): what an exam draw can at most take from the topic.
  std::unordered_map<const V2Topic*, std::vector<std::pair<qint64, qint64>>> mainQuestionsByDifficulty;
  // The exam models whose parts list each main question once.
  std::unordered_set<const V2ExamModel*> examModelsListingEachQuestionOnce;
  std::unordered_map<qint64, V2ExamModel*> examModelsById;
  std::unordered_map<qint64, qint64> questionCatalogVersionIds;
  // Each exam model's topic view with the custom topics, in exam-model order.
  std::vector<std::pair<V2ExamModel*, TopicsView>> customTopicsViews;

  // Lookup indexes.
  std::unordered_map<qint64, size_t> firstMainOfAdditional;  // additional id -> position of its first main
  std::unordered_map<qint64, V2ExamModel*> firstExamModelOfTopic;
  std::unordered_map<qint64, const ViewTopic*> topicsById;  // catalogue topics first, then view topics
  std::unordered_map<qint64, std::vector<V2ExamModel*>> viewExamModelsOfTopic;
  std::unordered_map<const V2ExamModel*, const TopicsView*> viewOfExamModel;

  // Every question in catalogue order, repeats included.
  std::vector<V2Question*> allListings;

  bool knows(qint64 questionId) const { return questionPositions.contains(questionId); }
  V2Question* questionById(qint64 id) const;
  // The partner: a main question's additional question, or an additional question's main
  // question, whichever comes first in `questions`.
  V2Question* partnerOf(const V2Question& question) const;
};

// Walks the catalogues: writes each listing's topic id and each answer's original index, and
// builds every index.
std::shared_ptr<const CatalogIndex> buildCatalogIndex(std::shared_ptr<QuestionCatalogSet> catalogs);

// An exam model's topics merged by id over its parts, with the catalogue's custom topics taking
// their questions out of the regular ones; topics left without questions are dropped.
TopicsView buildCustomTopicsView(V2QuestionCatalog& catalog, V2ExamModel& examModel);

}  // namespace morvik
