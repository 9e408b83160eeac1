/*
 * Builds the model objects for the engine's tests and the yields that steer its recomputations.
 * The builders set a few fields, leave the rest at the models' defaults and move their children
 * in, so a catalogue grows from questions over topics and parts to exam models. HeldYields parks
 * each coroutine until the test resumes it, while CountedYields lets it run straight on.
 */
#include "engine_fixture.h"

namespace morvik::test {

DateTime local(int year, int month, int day, int hour, int minute) {
  // The result is dereferenced unchecked, so the arguments must form a real date and time. The
  // final false asks for local time instead of UTC.
  return *DateTime::fromParts(year, month, day, hour, minute, 0, 0, false);
}

V2LearningAlgorithm algorithm(const std::vector<std::optional<qint64>>& forgettingDays, qint64 levelUps,
                              qint64 levelUpDays, qint64 penalty, qint64 lockDays) {
  V2LearningAlgorithm rules;
  rules.maxLevelUpAmount = levelUps;
  rules.maxLevelUpDurationDays = levelUpDays;
  rules.penaltyAmount = penalty;
  rules.penaltyLockDays = lockDays;
  // An absent value still makes a compartment, so the number of levels is the length of the list
  // even where days are missing.
  for (const std::optional<qint64>& days : forgettingDays) {
    V2LearningAlgorithmCompartment compartment;
    compartment.type = QStringLiteral("compartment");
    compartment.forgettingDays = days;
    rules.compartments.push_back(std::move(compartment));
  }
  return rules;
}

V2LearningAlgorithm workedExampleAlgorithm() { return algorithm({1, 3, 7, 14, 30}); }

V2DrivingSchool school(V2LearningAlgorithm rules) {
  V2DrivingSchool value;
  value.learningAlgorithm = std::make_unique<V2LearningAlgorithm>(std::move(rules));
  return value;
}

V2Question question(qint64 id, qint64 difficultyId, std::optional<qint64> additionalId) {
  V2Question value;
  value.id = id;
  value.number = id;
  value.difficultyID = difficultyId;
  value.additionalQuestionID = additionalId;
  for (const char* language : {"de", "en"}) {
    V2QuestionContent content;
    content.languageID = QString::fromLatin1(language);
    for (int i = 0; i < 3; ++i) {
      V2QuestionContentAnswer option;
      // Gives 7, 6, 5, which matches no real position, so a missed renumbering shows.
      option.originalIndex = 7 - i;
      content.answers.push_back(std::move(option));
    }
    value.questionContents.push_back(std::move(content));
  }
  return value;
}

V2Topic topic(qint64 id, std::vector<V2Question> questions) {
  V2Topic value;
  value.id = id;
  value.questions = std::move(questions);
  return value;
}

V2ExamModelPart part(qint64 id, std::vector<V2Topic> topics) {
  V2ExamModelPart value;
  value.id = id;
  value.topics = std::move(topics);
  return value;
}

V2ExamModel examModel(qint64 id, std::vector<V2ExamModelPart> parts) {
  V2ExamModel value;
  value.id = id;
  value.examModelParts = std::move(parts);
  return value;
}

V2Difficulty difficulty(qint64 id) {
  V2Difficulty value;
  value.id = id;
  value.ratingMainQuestion = id;
  return value;
}

V2CustomTopic customTopic(qint64 id, QList<qint64> questionIds) {
  V2CustomTopic value;
  value.id = id;
  value.questionIDs = std::move(questionIds);
  return value;
}

V2QuestionCatalogVersion version(qint64 id, bool selected) {
  V2QuestionCatalogVersion value;
  value.id = id;
  value.selected = selected;
  return value;
}

V2QuestionAnswer answer(qint64 questionId, const DateTime& date, bool correct) {
  V2QuestionAnswer value;
  value.questionID = questionId;
  value.date = date;
  value.correct = correct;
  return value;
}

std::vector<qint64> idsOf(const std::vector<V2Question*>& questions) {
  std::vector<qint64> ids;
  for (const V2Question* question : questions) ids.push_back(question->id);
  return ids;
}

LearningEngine::Yield HeldYields::yield() {
  // The returned function keeps a pointer to this object, which must therefore outlive the
  // engine's use of it.
  return [this]() -> QCoro::Task<> {
    Awaiter held{*this};
    co_await held;
  };
}

void HeldYields::releaseAll() {
  std::vector<std::coroutine_handle<>> resumed;
  // The handles are moved out first because a resumed coroutine may reach its next yield and add
  // itself to waiting_ during the loop. Such a newcomer waits for the next call, and no handle is
  // resumed twice.
  resumed.swap(waiting_);
  for (std::coroutine_handle<> handle : resumed) handle.resume();
}

LearningEngine::Yield CountedYields::yield() {
  return [this]() -> QCoro::Task<> {
    ++count;
    co_return;
  };
}

}  // namespace morvik::test
