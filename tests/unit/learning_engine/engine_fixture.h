#pragma once
// Small catalogues, schools and answer histories for the learning engine's tests.

#include "provider/learning/learning_engine.h"

#include "models/v2_custom_topic.h"
#include "models/v2_difficulty.h"
#include "models/v2_driving_school.h"
#include "models/v2_exam_model.h"
#include "models/v2_exam_model_part.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_learning_algorithm_compartment.h"
#include "models/v2_question.h"
#include "models/v2_question_answer.h"
#include "models/v2_question_catalog.h"
#include "models/v2_question_catalog_version.h"
#include "models/v2_question_content.h"
#include "models/v2_question_content_answer.h"
#include "models/v2_topic.h"

#include <coroutine>
#include <optional>
#include <vector>

namespace morvik::test {

// A local wall-clock time (TZ is Europe/Vienna in the tests).
DateTime local(int year, int month, int day, int hour = 12, int minute = 0);

// Compartments with these forgetting days (none for an absent value), all regular.
V2LearningAlgorithm algorithm(const std::vector<std::optional<qint64>>& forgettingDays, qint64 levelUps = 1,
                              qint64 levelUpDays = 1, qint64 penalty = 1, qint64 lockDays = 1);
// Forgetting days 1, 3, 7, 14, 30; one level-up a day; penalty 1; lock 1 day.
V2LearningAlgorithm workedExampleAlgorithm();
V2DrivingSchool school(V2LearningAlgorithm algorithm);

// A question with two languages of three answers each (original indexes deliberately wrong).
V2Question question(qint64 id, qint64 difficultyId = 1, std::optional<qint64> additionalId = std::nullopt);
V2Topic topic(qint64 id, std::vector<V2Question> questions);
V2ExamModelPart part(qint64 id, std::vector<V2Topic> topics);
V2ExamModel examModel(qint64 id, std::vector<V2ExamModelPart> parts);
V2Difficulty difficulty(qint64 id);
V2CustomTopic customTopic(qint64 id, QList<qint64> questionIds);
V2QuestionCatalogVersion version(qint64 id, bool selected);

template <typename T, typename... Items>
std::vector<T> listOf(Items&&... items) {
  std::vector<T> list;
  (list.push_back(std::forward<Items>(items)), ...);
  return list;
}

V2QuestionAnswer answer(qint64 questionId, const DateTime& date, bool correct = true);

// The ids of the questions, in their order.
std::vector<qint64> idsOf(const std::vector<V2Question*>& questions);

// A clock the test moves by hand.
struct FakeClock {
  DateTime now;
  LearningEngine::Clock clock() {
    return [this] { return now; };
  }
};

// Holds every recomputation at its yields until the test lets it go on.
class HeldYields {
 public:
  struct Awaiter {
    HeldYields& yields;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { yields.waiting_.push_back(handle); }
    void await_resume() const noexcept {}
  };
  LearningEngine::Yield yield();
  int held() const { return int(waiting_.size()); }
  // Resumes the recomputations waiting now (they may stop again at their next yield).
  void releaseAll();

 private:
  std::vector<std::coroutine_handle<>> waiting_;
};

// Counts yields without suspending.
struct CountedYields {
  int count = 0;
  LearningEngine::Yield yield();
};

}  // namespace morvik::test
