/*
 * Derives percentages, topic means and exam model grades from the question answers and serves them
 * by id. updateQuestionAnswers works through the whole progress as a coroutine that pauses between
 * slices and then installs its maps in one go, while updateQuestionAnswersPost brings the posted
 * questions up to date at once. Both finish with updateTopicMap and updateExamModelMaps, which
 * read the percentages and so must come after them. Setting a school or a progress just stores it;
 * the stored figures follow with the next recomputation. A generation number decides whether a
 * recomputation may install its result.
 */
#include "learning_engine.h"

#include "exam_model_topics.h"
#include "learning_algorithm_rules.h"

#include "models/learning/answer_bodies.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_question_answer_post.h"

#include <QCoroTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace morvik {
namespace {

// The default yield: a sleep of zero length resumes through the event loop, so pending events get
// their turn first.
QCoro::Task<> nextEventLoopTurn() { co_await QCoro::sleepFor(std::chrono::milliseconds(0)); }

// Local midnight of the moment's day, or the local moment itself when no such date can be made.
DateTime startOfDay(const DateTime& moment) {
  const DateTime local = moment.toLocal();
  return DateTime::fromParts(local.year(), local.month(), local.day(), 0, 0, 0, 0, false).value_or(local);
}

const V2LearningAlgorithm* algorithmOf(const V2DrivingSchool* school) {
  return school ? school->learningAlgorithm.get() : nullptr;
}

// Returns a reference to the map's value or to the fallback itself. A caller that passes the
// reference on needs a fallback that outlives the call, which is why the empty lists below are
// constants; a temporary is good only for a result copied within the same expression.
template <typename Map>
const typename Map::mapped_type& valueOr(const Map& map, qint64 key, const typename Map::mapped_type& fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

const std::vector<V2Question*> kNoQuestions;
const std::vector<Grade> kNoGrades;

}  // namespace

// Starts with an empty progress and an index built from no catalogue, because the accessors
// dereference both without a check.
LearningEngine::LearningEngine(Clock clock, Yield yield)
    : clock_(std::move(clock)),
      yield_(yield ? std::move(yield) : Yield(&nextEventLoopTurn)),
      progress_(std::make_shared<V2QuestionProgress>()),
      index_(buildCatalogIndex(nullptr)) {}

// The school is replaced as a whole and never edited in place, so a suspended recomputation goes
// on with the one it holds.
void LearningEngine::setDrivingSchool(std::optional<V2DrivingSchool> school) {
  drivingSchool_ = school ? std::make_shared<const V2DrivingSchool>(std::move(*school)) : nullptr;
  ++answerState_;
}

void LearningEngine::setQuestionProgress(V2QuestionProgress progress) {
  progress_ = std::make_shared<V2QuestionProgress>(std::move(progress));
  ++answerState_;
}

void LearningEngine::replaceQuestionAnswers(std::vector<V2QuestionAnswer> answers) {
  V2QuestionProgress progress = progress_->clone();  // a running recomputation keeps the one it read
  progress.questionAnswers = std::move(answers);
  setQuestionProgress(std::move(progress));
}

const std::vector<V2QuestionAnswer>& LearningEngine::questionAnswers() const { return progress_->questionAnswers; }

// The raised generation makes a recomputation that is still under way drop its result, since its
// positions and ids come from the old index. Figures keyed by id alone stay until the next
// recomputation; the lists that hold question pointers are cleared or rebuilt here.
void LearningEngine::updateCatalog(std::shared_ptr<QuestionCatalogSet> catalogs) {
  ++generation_;
  ++answerState_;
  index_ = buildCatalogIndex(std::move(catalogs));
  // The grades name questions of the replaced set; the next recomputation makes them anew.
  examModelGrades_.clear();
  examModelUnanswered_.clear();
  updateSavedQuestions();
}

// Lists the saved questions newest first; those saved at the same moment keep their catalogue
// order. The filter has to come before the sort, which dereferences savedAt.
void LearningEngine::updateSavedQuestions() {
  savedQuestions_.clear();
  std::copy_if(index_->questions.begin(), index_->questions.end(), std::back_inserter(savedQuestions_),
               [](const V2Question* question) { return question->savedAt.has_value(); });
  std::stable_sort(savedQuestions_.begin(), savedQuestions_.end(),
                   [](const V2Question* a, const V2Question* b) { return *b->savedAt < *a->savedAt; });
}

// Gives the plain level of the answers passed in, without the cap that applyCap puts on additional
// questions. Without a school or algorithm it is 0.
double LearningEngine::calculateQuestionPercentage(std::span<const CountedAnswer> answers) const {
  const V2LearningAlgorithm* algorithm = algorithmOf(drivingSchool_.get());
  if (answers.empty() || !algorithm) return 0;
  const DateTime now = clock_();
  return morvik::questionPercentage(answers, LevelRules::of(*algorithm), latestResetUntil(progress_->progressResets, now),
                            now);
}

// Groups the answers by question, works out the levels now and as of the start of the day, and
// installs everything at the end. Members may change at each pause, so the loops use local handles
// and one fixed time, and touch no member before checking that the engine still exists.
QCoro::Task<> LearningEngine::updateQuestionAnswers() {
  const quint64 generation = ++generation_;
  ++runningRecomputations_;
  const std::weak_ptr<char> engineAlive = lifetime_;
  // Posts already in the list are part of the progress read below; those added after this mark are
  // not and must be applied again at the end.
  const size_t postedMark = postedDuringRecomputation_.size();
  // What this recomputation works from stays alive and unchanged until it ends.
  const std::shared_ptr<const CatalogIndex> index = index_;
  const std::shared_ptr<const V2QuestionProgress> progress = progress_;
  const std::shared_ptr<const V2DrivingSchool> school = drivingSchool_;
  // Copied, so that the function does not go away with an engine destroyed during the pause.
  const Yield yield = yield_;
  const DateTime now = clock_();
  const DateTime startOfToday = startOfDay(now);

  const size_t questionCount = index->questions.size();
  std::vector<std::vector<CountedAnswer>> answers(questionCount);
  std::vector<std::vector<CountedAnswer>> beforeToday(questionCount);
  std::vector<char> anyAnswer(questionCount, 0);
  int sinceYield = 0;
  for (const V2QuestionAnswer& answer : progress->questionAnswers) {
    if (++sinceYield == kAnswersPerSlice) {
      sinceYield = 0;
      co_await yield();
      // Past this point the engine may be gone, so its running count is left alone too.
      if (engineAlive.expired()) co_return;
    }
    const auto position = index->questionPositions.find(answer.questionID);
    if (position == index->questionPositions.end()) continue;
    // Set before the date check: an answer dated in the future gives no level, yet keeps its
    // question out of the never-answered list.
    anyAnswer[position->second] = 1;
    const CountedAnswer counted{answer.date.toLocal(), answer.correct};
    if (now < counted.date) continue;
    answers[position->second].push_back(counted);
    if (counted.date < startOfToday) beforeToday[position->second].push_back(counted);
  }

  const V2LearningAlgorithm* algorithm = algorithmOf(school.get());
  const LevelRules rules = algorithm ? LevelRules::of(*algorithm) : LevelRules{};
  const std::optional<DateTime> reset = latestResetUntil(progress->progressResets, now);
  const auto level = [&](const std::vector<CountedAnswer>& list) {
    return algorithm ? morvik::questionPercentage(list, rules, reset, now) : 0.0;
  };
  AnswerMaps result;
  int counted = 0;
  for (size_t i = 0; i < questionCount; ++i) {
    const qint64 id = index->questions[i]->id;
    if (anyAnswer[i]) result.withAnyAnswer.insert(id);
    double percentage = 0;
    double startOfDayPercentage = 0;
    if (!answers[i].empty()) {
      result.answered.insert(id);
      percentage = level(answers[i]);
      // When no answer is from today both lists are the same, so the second walk is saved.
      // Otherwise the earlier answers are walked again, with the same current time for forgetting.
      if (beforeToday[i].size() == answers[i].size())
        startOfDayPercentage = percentage;
      else if (!beforeToday[i].empty())
        startOfDayPercentage = level(beforeToday[i]);
      // Counts only questions with answers, as the others cost no walk.
      if (++counted % kQuestionsPerSlice == 0) {
        co_await yield();
        if (engineAlive.expired()) co_return;
      }
    }
    result.percentages[id] = percentage;
    result.percentagesStartOfDay[id] = startOfDayPercentage;
    // The lists are moved out last, after the levels have been read from them.
    result.byQuestion[id] = std::move(answers[i]);
    result.beforeToday[id] = std::move(beforeToday[i]);
  }

  // No pause follows, so on the engine's thread the rest runs without a post or an update in
  // between.
  --runningRecomputations_;
  // A catalogue update or a later recomputation has made this result stale.
  if (generation != generation_) {
    // The list is dropped only when no other recomputation runs, since a newer one may still need
    // its posts.
    if (runningRecomputations_ == 0) postedDuringRecomputation_.clear();
    co_return;
  }
  // Order matters from here: the cap works on the fresh figures, the posts are then applied to the
  // installed maps, and the topic and exam model figures are worked out last from the result.
  applyCap(result.percentages);
  applyCap(result.percentagesStartOfDay);
  answers_ = std::move(result);
  ++answerState_;
  for (size_t i = postedMark; i < postedDuringRecomputation_.size(); ++i) applyPosted(postedDuringRecomputation_[i]);
  postedDuringRecomputation_.clear();
  updateTopicMap();
  updateExamModelMaps();
}

// Appends the answers to the progress and updates just the questions concerned. The start-of-day
// figures stay as they are.
void LearningEngine::updateQuestionAnswersPost(const V2QuestionAnswersPost& body) {
  // A suspended recomputation may still read the progress it started with.
  if (progress_.use_count() > 1) progress_ = std::make_shared<V2QuestionProgress>(progress_->clone());
  ++answerState_;
  for (const V2QuestionAnswerPost& post : body.answers) {
    progress_->questionAnswers.push_back(questionAnswerFromPost(post));
    const PostedAnswer posted{post.questionID, CountedAnswer{post.date.toLocal(), post.correct}};
    applyPosted(posted);
    // Kept as well, because the running recomputation will replace the maps that were just
    // updated.
    if (runningRecomputations_ > 0) postedDuringRecomputation_.push_back(posted);
  }
  updateTopicMap();
  updateExamModelMaps();
}

// Walks the question's whole list again, since locks and climbing limits depend on the earlier
// answers. An id outside the catalogue is noted as answered but gets no level.
void LearningEngine::applyPosted(const PostedAnswer& posted) {
  answers_.answered.insert(posted.questionId);
  if (!index_->knows(posted.questionId)) return;
  answers_.withAnyAnswer.insert(posted.questionId);
  std::vector<CountedAnswer>& list = answers_.byQuestion[posted.questionId];
  list.push_back(posted.answer);
  answers_.percentages[posted.questionId] = calculateQuestionPercentage(list);
}

// Holds an additional question at or below its main question: with the main one at 40 and the
// additional one at 60, the latter becomes 40. A question that is itself additional is passed over
// as a main one, so caps do not chain.
void LearningEngine::applyCap(std::unordered_map<qint64, double>& percentages) const {
  for (const V2Question* question : index_->questions) {
    if (!question->additionalQuestionID || index_->additionalQuestionIds.contains(question->id)) continue;
    const double main = valueOr(percentages, question->id, 0.0);
    const double additional = valueOr(percentages, *question->additionalQuestionID, 0.0);
    // Adds no entry: a missing percentage reads as 0, and no main percentage is below that.
    if (main < additional) percentages[*question->additionalQuestionID] = main;
  }
}

void LearningEngine::updateTopicMap() {
  const auto add = [this](const ViewTopic& topic) {
    double sum = 0;
    // Questions without a percentage count as 0 and lower the mean: 100, 50 and 0 give 50.
    for (const V2Question* question : topic.questions) sum += valueOr(answers_.percentages, question->id, 0.0);
    const qsizetype count = qsizetype(topic.questions.size());
    topicPercentages_[topic.id] = count == 0 ? 0.0 : sum / double(count);
    topicQuestionCounts_[topic.id] = count;
  };
  topicPercentages_.clear();
  topicQuestionCounts_.clear();
  for (const ViewTopic& topic : index_->topics) add(topic);
  for (const auto& [examModel, view] : index_->customTopicsViews)
    for (const ViewTopic& topic : view) add(topic);
}

// Sorts the questions of each exam model into grades by percentage. Without an algorithm there is
// no ladder to sort by, and the present grades stay.
void LearningEngine::updateExamModelMaps() {
  const V2LearningAlgorithm* algorithm = algorithmOf(drivingSchool_.get());
  if (!algorithm) return;
  const size_t n = DrivingSchoolColors::regularCompartments(*algorithm).size();
  // Shared by all exam models: a question that occurs in several goes to the first one in
  // catalogue order, and a repeated topic adds nothing.
  std::unordered_set<qint64> counted;
  std::unordered_map<qint64, std::vector<Grade>> grades;
  std::unordered_map<qint64, std::vector<V2Question*>> unanswered;
  for (V2ExamModel* examModel : index_->examModels) {
    GradesContainer container(n);
    std::vector<V2Question*> neverAnswered;
    for (V2Topic* topic : ExamModelTopics::topics(*examModel)) {
      for (V2Question* question : valueOr(index_->topicQuestions, topic->id, kNoQuestions)) {
        if (!counted.insert(question->id).second) continue;
        if (n > 0) {
          const double p = valueOr(answers_.percentages, question->id, 0.0);
          // Finds the highest step whose lower bound the percentage reaches. With five
          // compartments the bounds are 0, 20, 40, 60 and 80, so 75 stops at k = 3 and lands in
          // grade 1, the second from the top.
          size_t k = n - 1;
          while (k > 0 && !(p >= double(k) / double(n) * 100.0)) --k;
          container.grades[n - 1 - k].questions.push_back(question);
        }
        if (!answers_.withAnyAnswer.contains(question->id)) neverAnswered.push_back(question);
      }
    }
    container.updateValues();
    grades[examModel->id] = std::move(container.grades);
    // Exam models without such questions get no entry; the lookup then gives the empty list.
    if (!neverAnswered.empty()) unanswered[examModel->id] = std::move(neverAnswered);
  }
  examModelGrades_ = std::move(grades);
  examModelUnanswered_ = std::move(unanswered);
}

const std::vector<V2Question*>& LearningEngine::getExamModelQuestions(const V2ExamModel& examModel) const {
  return valueOr(index_->examModelQuestions, examModel.id, kNoQuestions);
}

// The reference is into a map that a post, a recomputation or a catalogue update replaces or
// clears, so it should not be kept across one.
const std::vector<Grade>& LearningEngine::getExamModelGrades(const V2ExamModel& examModel) const {
  return valueOr(examModelGrades_, examModel.id, kNoGrades);
}

const std::vector<V2Question*>& LearningEngine::getExamModelUnansweredQuestions(const V2ExamModel& examModel) const {
  return valueOr(examModelUnanswered_, examModel.id, kNoQuestions);
}

const std::vector<V2Question*>& LearningEngine::getTopicQuestionsByTopicId(qint64 topicId) const {
  return valueOr(index_->topicQuestions, topicId, kNoQuestions);
}

const ViewTopic* LearningEngine::topicByID(qint64 topicId) const {
  return valueOr(index_->topicsById, topicId, static_cast<const ViewTopic*>(nullptr));
}

// Returned by value because the fallback is a temporary.
std::vector<V2ExamModel*> LearningEngine::getTopicExamModels(qint64 topicId) const {
  return valueOr(index_->viewExamModelsOfTopic, topicId, std::vector<V2ExamModel*>{});
}

LearningEngine::PercentageCount LearningEngine::getTopicPercentageCount(qint64 topicId) const {
  return {valueOr(topicPercentages_, topicId, 0.0), valueOr(topicQuestionCounts_, topicId, qsizetype(0))};
}

V2ExamModel* LearningEngine::getQuestionExamModel(const V2Question& question) const {
  return valueOr(index_->firstExamModelOfTopic, question.topicID, static_cast<V2ExamModel*>(nullptr));
}

bool LearningEngine::isAdditionalQuestion(const V2Question& question) const {
  return index_->additionalQuestionIds.contains(question.id);
}

double LearningEngine::questionPercentage(qint64 questionId) const {
  return valueOr(answers_.percentages, questionId, 0.0);
}

// Tries it out on a copy of the answers with a correct one added for now; the engine's maps stay
// untouched. At 100 the result is false, although a further answer could not raise the level.
bool LearningEngine::reachedLimitForQuestionInPeriod(qint64 questionId) const {
  std::vector<CountedAnswer> answers = valueOr(answers_.byQuestion, questionId, std::vector<CountedAnswer>{});
  const double before = calculateQuestionPercentage(answers);
  if (before == 100) return false;
  answers.push_back({clock_(), true});
  return calculateQuestionPercentage(answers) == before;
}

// Grades of 80 over 30 questions and 50 over 10 give (2400 + 500) / 40 = 72.5. Exam models without
// questions are left out.
double LearningEngine::totalPercentage(const std::vector<V2GoalExamModelSetting>& settings) const {
  double weighted = 0;
  qsizetype count = 0;
  for (const V2GoalExamModelSetting& setting : settings) {
    const std::vector<Grade>& grades = valueOr(examModelGrades_, setting.examModelID, kNoGrades);
    const qsizetype amount = ListGrade::questionsCount(grades);
    if (amount <= 0) continue;
    const double total = ListGrade::totalPercentage(grades);
    if (!std::isfinite(total)) continue;
    weighted += total * double(amount);
    count += amount;
  }
  return count == 0 ? 0.0 : weighted / double(count);
}

}  // namespace morvik
