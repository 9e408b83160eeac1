/*
 * Keeps the module page's figures, cards and topics in step with the store and the page's
 * settings. Setters drop unchanged values and otherwise call refresh, as the store's change signal
 * does; refresh fills the properties and both row models before it emits changed. Topics pass
 * through two lists: sortedTopics_ holds them all in the chosen order, listedTopics_ those the
 * search keeps. Actions on a topic row index listedTopics_, while random and all-topics practice
 * take sortedTopics_.
 */
#include "exam_model_screen_controller.h"

#include "grade_card_rows.h"
#include "learning_lists.h"
#include "store_exam_services.h"
#include "topic_texts.h"

#include "exam_model_info.h"
#include "intl_extension.h"
#include "intl_localizations.h"
#include "question_listing.h"
#include "provider/api/api_provider.h"
#include "provider/learning/compartment_colors.h"
#include "provider/learning/learning_algorithm_rules.h"
#include "provider/learning/learning_engine.h"
#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"

#include <algorithm>

namespace morvik {
namespace {

QColor qcolor(color::Argb argb) { return QColor::fromRgba(argb); }

}  // namespace

ExamModelScreenController::ExamModelScreenController(QObject* parent)
    : ExamModelScreenController(ApiProvider::instance(), parent) {}

ExamModelScreenController::ExamModelScreenController(ApiProvider& store, QObject* parent)
    : TopicListController(parent),
      store_(store),
      gradeCards_({"title", "color", "percentage", "questionCount", "regular", "first", "last"}),
      topics_({"title", "designation", "percentage", "color", "questionCount", "previewUrl"}) {
  connect(&store_, &ApiProviderBase::changed, this, &ExamModelScreenController::refresh);
  // The connection reports only later changes, so the first fill has to be done here.
  refresh();
}

void ExamModelScreenController::setExamModelId(int id) {
  if (id == examModelId_) return;
  examModelId_ = id;
  refresh();
}

void ExamModelScreenController::setCardColor(const QColor& color) {
  if (color == cardColor_) return;
  cardColor_ = color;
  refresh();
}

void ExamModelScreenController::setLight(bool light) {
  if (light == light_) return;
  light_ = light;
  refresh();
}

void ExamModelScreenController::setTopicSort(int sort) {
  // Relies on the order of TopicSort: percentAsc is 0 and questionDesc 3, so -1 or 4 leaves the
  // old sort in place.
  if (sort == topicSort_ || sort < percentAsc || sort > questionDesc) return;
  topicSort_ = sort;
  refresh();
}

void ExamModelScreenController::setTopicSearch(const QString& text) {
  if (text == topicSearch_) return;
  topicSearch_ = text;
  refresh();
}

// Counts the topics before the search is applied, so the number stays put while the learner types.
QString ExamModelScreenController::topicSearchHint() const {
  const int amount = int(sortedTopics_.size());
  return IntlLocalizations::i18nPlural(u"{amount} Themen durchsuchen..."_qs, amount, {{u"amount"_qs, amount}});
}

// With percentDesc (1) and 250 answers the key is "1_250"; a new search or theme leaves it as it
// is.
QString ExamModelScreenController::topicsKey() const {
  return QString::number(topicSort_) + u'_' + QString::number(answers_);
}

void ExamModelScreenController::refresh() {
  const std::optional<V2Student>& student = store_.student();
  LearningEngine& engine = store_.questionCalculator();
  const V2ExamModel* examModel = nullptr;
  // An id absent from the index is no error: examModel stays null, and the page gets an empty
  // title, no topics and cards without questions.
  if (const auto found = engine.index().examModelsById.find(examModelId_); found != engine.index().examModelsById.end())
    examModel = found->second;
  error_.clear();
  if (!student || !student->drivingSchool || !student->drivingSchool->learningAlgorithm)
    error_ = QStringLiteral("student is null");
  const V2LearningAlgorithm* algorithm = error_.isEmpty() ? student->drivingSchool->learningAlgorithm.get() : nullptr;
  if (algorithm && DrivingSchoolColors::regularCompartments(*algorithm).empty())
    error_ = QStringLiteral("grades smaller than 0");
  if (!error_.isEmpty()) {
    gradeCards_.setRows({});
    topics_.setRows({});
    sortedTopics_.clear();
    listedTopics_.clear();
    emit changed();
    return;
  }

  answers_ = engine.questionAnswersAmount();
  title_ = examModel ? additionalInfo(*examModel).description : QString();
  static const std::vector<Grade> noGrades;
  const std::vector<Grade>& grades = examModel ? engine.getExamModelGrades(*examModel) : noGrades;
  totalPercentage_ = ListGrade::totalPercentage(grades);
  const CardTheme theme{cardColor_.rgba(), light_};
  std::vector<double> shares;
  for (double share : ListGrade::percentages(grades)) shares.push_back(share);
  ringValues_.clear();
  for (double value : gaugeRunningSums(shares)) ringValues_.append(value);
  ringColors_.clear();
  const auto colors = DrivingSchoolColors::regularCompartmentsColors(*algorithm, theme);
  // Leaves out the last colour, as gaugeRunningSums leaves out the last share, so the ring has no
  // entry for either.
  for (size_t i = 0; i + 1 < colors.size(); ++i) ringColors_.append(qcolor(colors[i]));

  static const std::vector<V2Question*> noQuestions;
  refreshGradeCards(examModel ? engine.getExamModelQuestions(*examModel) : noQuestions);
  // Made on every refresh, even when the figures were kept, because the colours depend on the
  // theme, which is not part of the grade key.
  gradeCards_.setRows(gradeCardRows(gradeFigures_, *algorithm, theme));

  if (examModel) {
    refreshTopics(*examModel);
  } else {
    sortedTopics_.clear();
    listedTopics_.clear();
    topics_.setRows({});
  }
  emit changed();
}

// Call only after refresh's checks: the student, driving school and algorithm are dereferenced
// here untested.
void ExamModelScreenController::refreshGradeCards(const std::vector<V2Question*>& questions) {
  const GradeKey key{store_.questionCalculator().questionAnswersAmount(), questions.data(), questions.size(),
                     store_.student()->drivingSchool->learningAlgorithm.get()};
  // The question list is compared by address and length, which saves walking it. The algorithm's
  // address is non-null here, so the default key cannot match and the first call always works the
  // figures out.
  if (key == gradeKey_) return;
  gradeKey_ = key;
  const LearningEngine& engine = store_.questionCalculator();
  gradeFigures_ = gradeCardsFigures(questions, engine.questionPercentages(), engine.answeredQuestionIds(),
                                    *store_.student()->drivingSchool->learningAlgorithm);
}

void ExamModelScreenController::refreshTopics(const V2ExamModel& examModel) {
  const LearningEngine& engine = store_.questionCalculator();
  sortedTopics_.clear();
  for (const auto& [model, view] : engine.index().customTopicsViews) {
    // The topics are taken by reference because their addresses are kept; a loop copy would leave
    // the pointers dangling.
    if (model == &examModel)
      for (const ViewTopic& topic : view) sortedTopics_.push_back(&topic);
  }
  const bool byPercent = topicSort_ == percentAsc || topicSort_ == percentDesc;
  const bool ascending = topicSort_ == percentAsc || topicSort_ == questionAsc;
  // A topic without an entry in the engine's map counts as 0 and sorts among the zeros.
  const auto figure = [&](const ViewTopic* topic) -> double {
    if (byPercent) {
      const auto found = engine.topicPercentages().find(topic->id);
      return found == engine.topicPercentages().end() ? 0 : found->second;
    }
    const auto found = engine.topicQuestionCounts().find(topic->id);
    return found == engine.topicQuestionCounts().end() ? 0 : double(found->second);
  };
  // Descending compares with > instead of reversing an ascending result, so topics with equal
  // figures keep the index order both ways: 40, 70, 40 becomes 70, then the first 40, then the
  // second.
  std::stable_sort(sortedTopics_.begin(), sortedTopics_.end(), [&](const ViewTopic* a, const ViewTopic* b) {
    return ascending ? figure(a) < figure(b) : figure(a) > figure(b);
  });

  const CardTheme theme{cardColor_.rgba(), light_};
  std::vector<GoalRowsModel::Row> rows;
  listedTopics_.clear();
  const QString search = searchForm(topicSearch_);
  for (const ViewTopic* topic : sortedTopics_) {
    GoalRowsModel::Row row = topicCardRow(store_, *topic, theme);
    // Columns 0 and 1 are title and designation. A skipped topic misses both lists below, which
    // keeps row numbers and listedTopics_ aligned; an empty search keeps every topic.
    if (!search.isEmpty() && !searchForm(row[0].toString() + u' ' + row[1].toString()).contains(search)) continue;
    listedTopics_.push_back(topic);
    rows.push_back(std::move(row));
  }
  topics_.setRows(std::move(rows));
}

void ExamModelScreenController::openGradeCard(int row) {
  if (row < 0 || size_t(row) >= gradeFigures_.size()) return;
  NuvraApp::context(navigator_).push(questionOverviewRoute(gradeCards_.rows()[size_t(row)][0].toString(), gradeFigures_[size_t(row)].questions, false, QString()));
}

void ExamModelScreenController::learnGradeCard(int row) {
  if (row < 0 || size_t(row) >= gradeFigures_.size()) return;
  learnQuestions(gradeFigures_[size_t(row)].questions, true);
}

// The row counts what is listed: when a search hides the first two sorted topics, row 0 is the
// third.
QVariantList ExamModelScreenController::topicQuestionIds(int row) const {
  if (row < 0 || size_t(row) >= listedTopics_.size()) return {};
  return questionIdList(listedTopics_[size_t(row)]->questions);
}

void ExamModelScreenController::learnTopic(int row) {
  if (row < 0 || size_t(row) >= listedTopics_.size()) return;
  learnQuestions(listedTopics_[size_t(row)]->questions, true);
}

void ExamModelScreenController::learnRandomTopic() {
  Rng rng = Rng::fromClock();
  const qsizetype index = randomTopicIndex(qsizetype(sortedTopics_.size()), rng);
  if (index >= 0) learnQuestions(sortedTopics_[size_t(index)]->questions, false);
}

// Joins the topics' questions in the present sort order, including topics the search hides.
void ExamModelScreenController::learnAllTopics() {
  std::vector<V2Question*> all;
  for (const ViewTopic* topic : sortedTopics_) all.insert(all.end(), topic->questions.begin(), topic->questions.end());
  learnQuestions(all, false);
}

}  // namespace morvik

#include "moc_exam_model_screen_controller.cpp"
