/*
 * Flattens the parts into pointers into the exam model itself, so they last only while its lists
 * stay unchanged.
 */
#include "exam_model_topics.h"

#include "models/v2_exam_model_part.h"

namespace ExamModelTopics {

std::vector<V2Topic*> topics(V2ExamModel& examModel) {
  std::vector<V2Topic*> all;
  for (V2ExamModelPart& part : examModel.examModelParts)
    for (V2Topic& topic : part.topics) all.push_back(&topic);
  return all;
}

}  // namespace ExamModelTopics
