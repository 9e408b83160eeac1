/*
 * Flattens a catalogue set into lookup tables. buildCatalogIndex first walks down from catalogue
 * to question, writing topic ids and answer positions into the questions and building each exam
 * model's custom topic view. It then removes repeated ids and derives the remaining tables, which
 * need the final question positions and the full set of additional question ids. The tables hold
 * raw pointers into the catalogue set and into the index's own vectors, so neither may be resized
 * once those pointers are taken.
 */
#include "catalog_index.h"

#include "exam_model_topics.h"

#include "models/v2_custom_topic.h"
#include "models/v2_exam_model_part.h"
#include "models/v2_question_catalog_version.h"
#include "models/v2_question_content.h"
#include "models/v2_question_content_answer.h"

#include <algorithm>

namespace morvik {
namespace {

// The first version marked as selected wins; 0 stands for a catalogue without one.
qint64 selectedVersionId(const V2QuestionCatalog& catalog) {
  for (const auto& version : catalog.versions)
    if (version.selected) return version.id;
  return 0;
}

// Records each answer's position within its own content, starting at 0 for every content, so the
// original order can still be told after answers are rearranged.
void renumberAnswers(V2Question& question) {
  for (V2QuestionContent& content : question.questionContents)
    for (size_t i = 0; i < content.answers.size(); ++i) content.answers[i].originalIndex = qint64(i);
}

// Distinct by id: the first position, the object met last.
template <typename T, typename Id>
std::vector<T*> distinctById(const std::vector<T*>& items, Id idOf) {
  std::vector<T*> distinct;
  std::unordered_map<qint64, size_t> positions;
  for (T* item : items) {
    // try_emplace offers the next free position and leaves a known id's position alone. Objects a,
    // b, c with ids 7, 9, 7 give [c, b]: c replaces a in the first slot.
    const auto [at, added] = positions.try_emplace(idOf(*item), distinct.size());
    if (added)
      distinct.push_back(item);
    else
      distinct[at->second] = item;
  }
  return distinct;
}

// The view borrows the topic's designations, image and questions, so the topic must outlive it and
// its question vector must not grow.
ViewTopic viewOf(V2Topic& topic) {
  ViewTopic view{topic.id, &topic.designations, topic.previewImage.get(), {}};
  view.questions.reserve(topic.questions.size());
  for (V2Question& question : topic.questions) view.questions.push_back(&question);
  return view;
}

}  // namespace

V2Question* CatalogIndex::questionById(qint64 id) const {
  const auto found = questionPositions.find(id);
  return found == questionPositions.end() ? nullptr : questions[found->second];
}

// Of the two possible partners the one with the lower position wins, and questions.size() stands
// for none. If the additional question is at position 8 and the first main question at 3, the
// result is the question at 3. An additional id that is not in the index is ignored.
V2Question* CatalogIndex::partnerOf(const V2Question& question) const {
  size_t best = questions.size();
  if (question.additionalQuestionID) {
    const auto found = questionPositions.find(*question.additionalQuestionID);
    if (found != questionPositions.end()) best = found->second;
  }
  const auto main = firstMainOfAdditional.find(question.id);
  if (main != firstMainOfAdditional.end()) best = std::min(best, main->second);
  return best < questions.size() ? questions[best] : nullptr;
}

// Works in three stages: merge the exam model's topics by id, move questions from the merged
// topics to the custom ones, then list the regular topics ahead of the custom ones. The questions
// themselves stay where they are in the catalogue; only pointers move.
TopicsView buildCustomTopicsView(V2QuestionCatalog& catalog, V2ExamModel& examModel) {
  TopicsView merged;
  std::unordered_map<qint64, size_t> topicPositions;
  for (V2Topic* topic : ExamModelTopics::topics(examModel)) {
    const auto [at, added] = topicPositions.try_emplace(topic->id, merged.size());
    // The first topic object met supplies the designations and image, unlike distinctById, which
    // keeps the last object. Later ones only add questions whose ids the merged topic lacks.
    if (added) {
      merged.push_back(viewOf(*topic));
      continue;
    }
    ViewTopic& copy = merged[at->second];
    for (V2Question& question : topic->questions) {
      const bool held = std::any_of(copy.questions.begin(), copy.questions.end(),
                                    [&](const V2Question* q) { return q->id == question.id; });
      if (!held) copy.questions.push_back(&question);
    }
  }
  // A question id held by two merged topics is recorded for the later one, and only that topic can
  // give it up below.
  std::unordered_map<qint64, size_t> topicOfQuestion;
  for (size_t t = 0; t < merged.size(); ++t)
    for (const V2Question* question : merged[t].questions) topicOfQuestion[question->id] = t;

  TopicsView custom;
  std::unordered_map<qint64, size_t> customPositions;
  std::vector<const V2CustomTopic*> customOrder;
  for (const V2CustomTopic& topic : catalog.customTopics) {
    // A repeated custom topic id keeps its first position but takes the later designations.
    // customOrder still holds both objects, so the question ids of both feed the one topic.
    const auto [at, added] = customPositions.try_emplace(topic.id, custom.size());
    if (added) custom.push_back({});
    custom[at->second] = ViewTopic{topic.id, &topic.designations, nullptr, {}};
    customOrder.push_back(&topic);
  }
  for (const V2CustomTopic* topic : customOrder) {
    ViewTopic& target = custom[customPositions.at(topic->id)];
    for (qint64 id : topic->questionIDs) {
      const auto holder = topicOfQuestion.find(id);
      if (holder == topicOfQuestion.end()) continue;
      std::vector<V2Question*>& from = merged[holder->second].questions;
      const auto position = std::find_if(from.begin(), from.end(), [&](const V2Question* q) { return q->id == id; });
      // topicOfQuestion is not updated when a question is taken, so an id that an earlier custom
      // topic has already removed is caught here.
      if (position == from.end()) continue;
      V2Question* question = *position;
      from.erase(position);
      const bool held = std::any_of(target.questions.begin(), target.questions.end(),
                                    [&](const V2Question* q) { return q->id == id; });
      if (!held) target.questions.push_back(question);
      // A custom topic starts without an image and borrows that of the first question taken that
      // has one.
      if (!target.previewImage && question->image) target.previewImage = question->image.get();
    }
  }
  TopicsView view;
  for (ViewTopic& topic : merged)
    if (!topic.questions.empty()) view.push_back(std::move(topic));
  for (ViewTopic& topic : custom)
    if (!topic.questions.empty()) view.push_back(std::move(topic));
  return view;
}

std::shared_ptr<const CatalogIndex> buildCatalogIndex(std::shared_ptr<QuestionCatalogSet> catalogs) {
  auto index = std::make_shared<CatalogIndex>();
  // A null set is replaced by an empty one, so readers can dereference catalogs without a check.
  index->catalogs = catalogs ? std::move(catalogs) : std::make_shared<QuestionCatalogSet>();
  std::vector<V2Topic*> allTopics;
  for (V2QuestionCatalog& catalog : *index->catalogs) {
    // Built anew for each catalogue, so a question's difficulty id is resolved only among the
    // difficulties of its own catalogue.
    std::unordered_map<qint64, const V2Difficulty*> difficulties;
    for (const V2Difficulty& difficulty : catalog.difficulties) difficulties[difficulty.id] = &difficulty;
    const qint64 versionId = selectedVersionId(catalog);
    for (V2ExamModel& examModel : catalog.examModels) {
      index->examModels.push_back(&examModel);
      index->examModelsById[examModel.id] = &examModel;
      for (V2ExamModelPart& part : examModel.examModelParts) {
        for (V2Topic& topic : part.topics) {
          allTopics.push_back(&topic);
          for (V2Question& question : topic.questions) {
            // Each listing object gets the id of the topic it sits in, so two objects with the
            // same question id can carry different topic ids.
            question.topicID = topic.id;
            index->questionCatalogVersionIds[question.id] = versionId;
            const auto difficulty = difficulties.find(question.difficultyID);
            if (difficulty != difficulties.end()) index->questionDifficulties[question.id] = difficulty->second;
            renumberAnswers(question);
            index->allListings.push_back(&question);
          }
        }
      }
      index->customTopicsViews.emplace_back(&examModel, buildCustomTopicsView(catalog, examModel));
    }
  }

  index->questions = distinctById(index->allListings, [](const V2Question& q) { return q.id; });
  for (size_t i = 0; i < index->questions.size(); ++i) {
    V2Question* question = index->questions[i];
    index->questionPositions[question->id] = i;
    // Only the last object of a repeated question is left here, so the question is filed under
    // that object's topic alone. Question 7 listed in topic 1 and then in topic 2 appears only
    // under topic 2.
    index->topicQuestions[question->topicID].push_back(question);
    if (question->additionalQuestionID) {
      index->additionalQuestionIds.insert(*question->additionalQuestionID);
      // Positions rise with the loop, so try_emplace keeps the lowest one, which partnerOf
      // compares.
      index->firstMainOfAdditional.try_emplace(*question->additionalQuestionID, i);
    }
  }
  for (V2Topic* topic : distinctById(allTopics, [](const V2Topic& t) { return t.id; }))
    index->topics.push_back(viewOf(*topic));
  // Needs additionalQuestionIds complete, hence a pass of its own. Additional questions may repeat
  // freely; the first main question id met twice rules the exam model out.
  for (const V2ExamModel* examModel : index->examModels) {
    std::unordered_set<qint64> listed;
    bool once = true;
    for (const V2ExamModelPart& part : examModel->examModelParts)
      for (const V2Topic& topic : part.topics)
        for (const V2Question& question : topic.questions)
          once = once && (index->additionalQuestionIds.contains(question.id) || listed.insert(question.id).second);
    if (once) index->examModelsListingEachQuestionOnce.insert(examModel);
  }
  for (const V2Topic* topic : allTopics) {
    // Keyed by the topic object and not by its id, so two topics with the same id keep separate
    // counts. Main questions with difficulties 1, 1 and 2 give (1, 2) and (2, 1).
    std::vector<std::pair<qint64, qint64>>& counts = index->mainQuestionsByDifficulty[topic];
    for (const V2Question& question : topic->questions) {
      if (index->additionalQuestionIds.contains(question.id)) continue;
      auto at = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == question.difficultyID; });
      if (at == counts.end()) at = counts.insert(counts.end(), {question.difficultyID, 0});
      ++at->second;
    }
  }

  for (V2ExamModel* examModel : index->examModels) {
    std::vector<V2Question*> questions;
    for (V2Topic* topic : ExamModelTopics::topics(*examModel)) {
      index->firstExamModelOfTopic.try_emplace(topic->id, examModel);
      // Looks the questions up by topic id, so they are the de-duplicated objects. A topic id that
      // topics() returns twice would add its questions twice.
      const auto found = index->topicQuestions.find(topic->id);
      if (found != index->topicQuestions.end())
        questions.insert(questions.end(), found->second.begin(), found->second.end());
    }
    index->examModelQuestions[examModel->id] = std::move(questions);
  }

  // Pointers into index->topics and customTopicsViews are taken from here on, after both vectors
  // have reached their final size.
  for (const ViewTopic& topic : index->topics) index->topicsById.try_emplace(topic.id, &topic);
  // Bound by reference on purpose: the addresses stored below must be those of the index's own
  // elements, not of loop copies.
  for (const auto& [examModel, view] : index->customTopicsViews) {
    index->viewOfExamModel[examModel] = &view;
    for (const ViewTopic& topic : view) {
      index->topicsById.try_emplace(topic.id, &topic);
      std::vector<V2ExamModel*>& models = index->viewExamModelsOfTopic[topic.id];
      // The views come one exam model after another, so comparing with the last entry is enough to
      // keep a model from being added twice when its view repeats a topic id.
      if (models.empty() || models.back() != examModel) models.push_back(examModel);
    }
  }
  return index;
}

}  // namespace morvik
