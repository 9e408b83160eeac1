/*
 * Builds topic cards from the curriculum ids, the store and the theme; update() does all of it and
 * runs on store changes and from the setters. topics_ and topicIds_ are filled in step, so a row
 * number from the view indexes both. Later calls look the topic up again by id, so no ViewTopic
 * pointer is kept across store changes.
 */
#include "education_topics_controller.h"

#include "store_exam_services.h"

#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"
#include "utils/themes/color_parsing.h"

#include "models/v2_student_education.h"
#include "models/v2_student_education_course_lesson_topic.h"
#include "models/v2_student_education_curriculum.h"

namespace morvik {

EducationTopicsController::EducationTopicsController(QObject* parent)
    : EducationTopicsController(ApiProvider::instance(), parent) {}

EducationTopicsController::EducationTopicsController(ApiProvider& store, QObject* parent)
    : TopicListController(parent),
      store_(store),
      topics_({"title", "designation", "percentage", "color", "questionCount", "previewUrl"}) {
  connect(&store_, &ApiProviderBase::changed, this, &EducationTopicsController::update);
}

void EducationTopicsController::setCurriculumIds(const QVariantList& ids) {
  curriculumIds_ = ids;
  update();
}

void EducationTopicsController::setCardColor(const QColor& color) {
  if (color == cardColor_) return;
  cardColor_ = color;
  update();
}

void EducationTopicsController::setLight(bool light) {
  if (light == light_) return;
  light_ = light;
  update();
}

void EducationTopicsController::update() {
  std::vector<GoalRowsModel::Row> rows;
  topicIds_.clear();
  const std::optional<V2StudentEducation>& education = store_.studentEducation();
  // Without a learner or a view the rows stay empty, and setting them below still clears the old
  // cards.
  if (education && store_.student()) {
    const LearningEngine& engine = store_.questionCalculator();
    const CardTheme theme{cardColor_.rgba(), light_};
    // Looping over the ids first keeps the caller's order: ids 7 and 3 list the topics of 7 before
    // those of 3. An id given twice lists its topics twice.
    for (const QVariant& id : curriculumIds_) {
      for (const V2StudentEducationCurriculum& curriculum : education->curricula) {
        if (curriculum.id != id.toLongLong()) continue;
        for (const V2StudentEducationCourseLessonTopic& entry : curriculum.topics) {
          const ViewTopic* topic = engine.topicByID(entry.id);
          if (!topic) continue;  // not in the loaded catalogues
          const std::optional<color::Argb> color = parseColor(entry.color.value_or(models::Text()));
          rows.push_back(topicCardRow(store_, *topic, theme,
                                      color ? std::optional(QColor::fromRgba(*color)) : std::nullopt));
          // Added only together with a row, so a topic skipped above leaves no gap between the two
          // lists.
          topicIds_.push_back(entry.id);
        }
      }
    }
  }
  topics_.setRows(std::move(rows));
  emit changed();
}

// Empty for a row out of range, and also when the engine no longer knows the topic.
QVariantList EducationTopicsController::topicQuestionIds(int row) const {
  if (row < 0 || std::size_t(row) >= topicIds_.size()) return {};
  const ViewTopic* topic = store_.questionCalculator().topicByID(topicIds_[std::size_t(row)]);
  return topic ? questionIdList(topic->questions) : QVariantList();
}

// Does nothing in the same two cases.
void EducationTopicsController::learnTopic(int row) {
  if (row < 0 || std::size_t(row) >= topicIds_.size()) return;
  if (const ViewTopic* topic = store_.questionCalculator().topicByID(topicIds_[std::size_t(row)]))
    learnQuestions(topic->questions, true);
}

}  // namespace morvik

#include "moc_education_topics_controller.cpp"
