#pragma once

#include "models/v2_exam_model.h"
#include "models/v2_topic.h"

#include <vector>

namespace ExamModelTopics {

// The topics of all parts, part after part; a topic listed twice is listed twice here too.
std::vector<V2Topic*> topics(V2ExamModel& examModel);

}  // namespace ExamModelTopics
