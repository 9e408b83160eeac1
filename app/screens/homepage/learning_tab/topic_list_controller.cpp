/*
 * Holds what topic lists share: the base class's empty answers, the values of a topic's card and
 * the start of a question session. The card takes its figures and exam models from the store's
 * learning engine and its wording from the topic text functions.
 */
#include "topic_list_controller.h"

#include "topic_texts.h"

#include "question_listing.h"
#include "store_exam_services.h"
#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"
#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"

#include "models/v2_image.h"

namespace morvik {

QVariantList TopicListController::topicQuestionIds(int) const { return {}; }

void TopicListController::learnTopic(int) {}

GoalRowsModel::Row topicCardRow(const ApiProvider& store, const ViewTopic& topic, const CardTheme& theme,
                                std::optional<QColor> color) {
  const LearningEngine& engine = store.questionCalculator();
  const auto figures = engine.getTopicPercentageCount(topic.id);
  const auto models = engine.getTopicExamModels(topic.id);
  // Only the first exam model names the card. Without a model the texts get no abbreviation at
  // all.
  const std::optional<QString> abbreviation =
      models.empty() ? std::nullopt : store.localize(models.front()->abbreviations);
  const QString title = generateTitle(topic.designations ? store.localize(*topic.designations) : std::nullopt,
                                      models.empty() ? std::optional<QString>() : abbreviation.value_or(QString()));
  const QString designation = generateExamModelDesignation(
      figures.count, models.empty() ? std::nullopt : std::optional(abbreviation.value_or(QString())));
  // Without a given colour the student, the driving school and its learning algorithm must be
  // loaded, as all three are dereferenced here.
  if (!color) {
    const V2LearningAlgorithm& algorithm = *store.student()->drivingSchool->learningAlgorithm;
    color = QColor::fromRgba(DrivingSchoolColors::gradeColor(algorithm, figures.percentage, theme));
  }
  // The order of the values is the order of the card's columns. The cast cuts a fraction instead
  // of rounding, so 99.7 shows as 99%.
  return {title,
          designation,
          QString::number(int(figures.percentage)) + u'%',
          *color,
          qsizetype(topic.questions.size()),
          topic.previewImage ? topic.previewImage->url : QString()};
}

void learnQuestions(const std::vector<V2Question*>& questions, bool shuffle) {
  // An empty selection opens no screen.
  if (questions.empty()) return;
  QuestionScreenRequest request;
  request.shuffle = shuffle;
  for (V2Question* question : questions) request.questions.push_back({question, nullptr});
  NuvraApp::context().push(questionScreenRoute(request));
}

}  // namespace morvik

#include "moc_topic_list_controller.cpp"
