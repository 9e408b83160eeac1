/*
 * Builds question lists for practice: it can mix single questions or keep each topic together, and
 * it draws random topics through the caller's Rng.
 */
#include "learning_lists.h"

#include <unordered_map>

namespace morvik {
namespace {

// The map only tells whether a topic was seen; the vector keeps the order, so topics 7, 3, 7 give
// 7, 3.
std::vector<qint64> topicsByFirstAppearance(const std::vector<V2Question*>& questions) {
  std::vector<qint64> order;
  std::unordered_map<qint64, bool> seen;
  for (const V2Question* question : questions) {
    if (seen.emplace(question->topicID, true).second)
      order.push_back(question->topicID);
  }
  return order;
}

}  // namespace

bool spansSeveralTopics(const std::vector<V2Question*>& questions) {
  for (const V2Question* question : questions) {
    // front() is reached only inside the loop, so an empty list is not touched and gives false.
    if (question->topicID != questions.front()->topicID)
      return true;
  }
  return false;
}

std::vector<V2Question*> mixedQuestions(const std::vector<V2Question*>& questions, bool shuffleList, bool groupByTopic,
                                        Rng& rng) {
  if (!groupByTopic) {
    std::vector<V2Question*> list = questions;
    if (shuffleList)
      shuffle(list, rng);
    return list;
  }
  std::vector<qint64> topics = topicsByFirstAppearance(questions);
  // Only the order of topics is shuffled; within a topic the questions keep the order they came
  // in.
  if (shuffleList)
    shuffle(topics, rng);
  std::unordered_map<qint64, std::vector<V2Question*>> byTopic;
  for (V2Question* question : questions)
    byTopic[question->topicID].push_back(question);
  std::vector<V2Question*> list;
  list.reserve(questions.size());
  for (qint64 topic : topics)
    list.insert(list.end(), byTopic[topic].begin(), byTopic[topic].end());
  return list;
}

qsizetype randomTopicIndex(qsizetype topicCount, Rng& rng) {
  // The check also keeps a zero or negative count from reaching below() as an unsigned bound.
  return topicCount <= 0 ? -1 : qsizetype(rng.below(quint64(topicCount)));
}

}  // namespace morvik
