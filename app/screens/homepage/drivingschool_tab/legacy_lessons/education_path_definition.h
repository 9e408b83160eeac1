#pragma once
// Which education path definition a learner's driving lesson is recorded against, and the
// training-card topics of its steps.

#include "models/education_path.h"
#include "models/education_path_definition.h"
#include "models/education_path_step_training_card_topic.h"
#include "models/runtime/date_time.h"
#include "models/student.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace morvik::lessons {

// The definition beside its path; the records get no back-link.
struct LessonDefinition {
  EducationPathDefinition* definition;
  const EducationPath* path;
};

class NoDefinitionBeforeLesson : public std::runtime_error {
 public:
  NoDefinitionBeforeLesson() : std::runtime_error("no definition of the education path began before the lesson") {}
};

// Through the learner's purchases, their offerings' paths with that id: the path's definitions
// are sorted by their start (in the record), and the earliest that began before the lesson is
// taken if it has steps. None when no path gives one; NoDefinitionBeforeLesson when a path's
// definitions all begin at or after the lesson.
std::optional<LessonDefinition> getDrivingLessonEducationPathDefinition(Student& details, const QString& educationPathId,
                                                                       const DateTime& lessonStart);

// The definition's steps' training-card topics in order; a topic without its value list gets
// an empty one.
std::vector<EducationPathStepTrainingCardTopic*> mappedEducationPathStepTrainingCardTopic(
    EducationPathDefinition& definition);

}  // namespace morvik::lessons
