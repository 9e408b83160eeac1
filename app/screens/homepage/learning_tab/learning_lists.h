#pragma once
// The session lists of the practice buttons: the overview's questions mixed as asked, one
// topic drawn at random, or all topics in their order.

#include "utils/exam_questions/rng.h"

#include "models/v2_question.h"

#include <vector>

namespace morvik {

// Whether the questions belong to more than one topic, so mixing whole topics is offered.
bool spansSeveralTopics(const std::vector<V2Question*>& questions);

// A new list: shuffled, or grouped by topic in order of first appearance (the topics shuffled
// when asked), or the given order. The caller's list is left as it is.
std::vector<V2Question*> mixedQuestions(const std::vector<V2Question*>& questions, bool shuffle, bool groupByTopic,
                                        Rng& rng);

// One topic, each equally likely; -1 for none.
qsizetype randomTopicIndex(qsizetype topicCount, Rng& rng);

}  // namespace morvik
