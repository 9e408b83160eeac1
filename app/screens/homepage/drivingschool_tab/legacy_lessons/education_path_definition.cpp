/*
 * Finds the education path definition that applies to a driving lesson and collects its
 * training-card topics. The first function walks the learner's purchases down to the definitions;
 * the second takes the definition found. Both return pointers into the student details, which must
 * outlive them and whose lists must not be reordered or resized.
 */
#include "education_path_definition.h"

#include "models/education_path_step.h"
#include "models/offering.h"
#include "models/purchase.h"
#include "models/purchase_offering.h"
#include "models/training_card_topic.h"
#include "models/training_card_topic_student.h"

#include <algorithm>

namespace morvik::lessons {

namespace {
// The items to walk through in place; a null list stays null.
template <typename T>
std::vector<T>& itemsOf(RelationList<T>& list) {
  // One empty vector per item type serves every null list, so callers may only walk through it; an
  // added item would turn up in all of them.
  static std::vector<T> none;
  return list.isNull() ? none : list.edit();
}
}  // namespace

std::optional<LessonDefinition> getDrivingLessonEducationPathDefinition(Student& details, const QString& educationPathId,
                                                                       const DateTime& lessonStart) {
  for (Purchase& purchase : itemsOf(details.edges.purchases)) {
    for (PurchaseOffering& purchaseOffering : itemsOf(purchase.edges.purchaseOfferings)) {
      if (!purchaseOffering.edges.offering) continue;
      for (EducationPath& path : itemsOf(purchaseOffering.edges.offering->edges.educationPaths)) {
        if (path.id != educationPathId || path.edges.educationPathDefinitions.isNull()) continue;
        std::vector<EducationPathDefinition>& definitions = path.edges.educationPathDefinitions.edit();
        std::stable_sort(definitions.begin(), definitions.end(),
                         [](const auto& a, const auto& b) { return a.validFrom < b.validFrom; });
        // After the ascending sort this is the first definition or none: with starts in January
        // and March and a lesson in May, January's is taken.
        const auto begun = std::find_if(definitions.begin(), definitions.end(),
                                        [&](const EducationPathDefinition& d) { return d.validFrom < lessonStart; });
        // The throw ends the whole search, even if a later purchase holds the same path.
        if (begun == definitions.end()) throw NoDefinitionBeforeLesson();
        // A definition with a null step list is passed over and the search goes on with the next
        // path.
        if (!begun->edges.educationPathSteps.isNull()) return LessonDefinition{&*begun, &path};
      }
    }
  }
  return std::nullopt;
}

std::vector<EducationPathStepTrainingCardTopic*> mappedEducationPathStepTrainingCardTopic(
    EducationPathDefinition& definition) {
  std::vector<EducationPathStepTrainingCardTopic*> topics;
  for (EducationPathStep& step : itemsOf(definition.edges.educationPathSteps)) {
    for (EducationPathStepTrainingCardTopic& entry : itemsOf(step.edges.educationPathStepTrainingCardTopics)) {
      TrainingCardTopic* topic = entry.edges.trainingCardTopic.get();
      // Calling edit() turns the null list into an empty one.
      if (topic && topic->edges.trainingCardTopicStudents.isNull()) topic->edges.trainingCardTopicStudents.edit();
      // Entries without a topic record are kept too, so callers must check for it.
      topics.push_back(&entry);
    }
  }
  return topics;
}

}  // namespace morvik::lessons
