#include "demo_learning_data.h"

#include "demo_random.h"

#include "provider/learning/exam_model_topics.h"

#include <QStringList>

#include <unordered_map>
#include <unordered_set>

namespace morvik {

namespace {

constexpr qint64 kSecond = 1'000'000;
constexpr qint64 kDay = 86'400 * kSecond;

bool isSpecialTopic(const V2Topic& topic) {
  static const QStringList words{u"Fahrtauglichkeit"_qs, u"Partnerkunde"_qs, u"Fahrgeschwindigkeit"_qs,
                                 u"Bewegen im Verkehr"_qs, u"Halten"_qs};
  const QString* german = topic.designations.find(u"de"_qs);
  if (!german) return false;
  for (const QString& word : words)
    if (german->contains(word)) return true;
  return false;
}

DateTime minus(const DateTime& date, qint64 microseconds) {
  return DateTime::fromMicrosecondsSinceEpoch(date.microsecondsSinceEpoch() - microseconds, date.isUtc());
}

class DemoAnswers {
 public:
  DemoAnswers(const QuestionCalculator& engine, const std::vector<V2Question*>& questions)
      : engine_(engine), all_(questions) {
    for (V2ExamModel* model : engine.examModels())
      for (V2Topic* topic : ExamModelTopics::topics(*model))
        if (isSpecialTopic(*topic)) specialTopics_.insert(topic->id);
    for (V2Question* question : all_)
      if (specialTopics_.contains(question->topicID)) special_.push_back(question);
  }

  void addAnswer(const DateTime& date) {
    ++result.draws;
    const bool fromSpecial = !special_.empty() && random_.unit() < 0.2;
    const std::vector<V2Question*>& pool = fromSpecial ? special_ : all_;
    const V2Question& question = *pool[random_.below(std::uint32_t(pool.size()))];
    qint64& count = counts_[question.topicID];
    if (count > 4 * qint64(engine_.getTopicQuestionsByTopicId(question.topicID).size()) &&
        specialTopics_.contains(question.topicID))
      return;
    ++count;
    V2QuestionAnswer answer;
    answer.correct = true;
    answer.questionID = question.id;
    answer.answerTimeSeconds = 0.01;
    answer.reviewTimeSeconds = std::nullopt;
    answer.date = date;
    answer.studentLearningSessionID = std::nullopt;
    result.answers.push_back(std::move(answer));
  }

  std::uint32_t dayOffset() { return random_.below(8); }

  DemoLearningData result;

 private:
  const QuestionCalculator& engine_;
  const std::vector<V2Question*>& all_;
  std::vector<V2Question*> special_;
  std::unordered_set<qint64> specialTopics_;
  std::unordered_map<qint64, qint64> counts_;
  DemoRandom random_{1949};
};

}  // namespace

DemoLearningData makeDemoLearningData(const QuestionCalculator& engine, const std::function<DateTime()>& now) {
  const std::vector<V2Question*>& questions = engine.allQuestions();
  if (questions.empty()) return {};
  DemoAnswers demo(engine, questions);
  demo.result.answers.reserve(3 * questions.size() + 142);
  const DateTime base = minus(now().toLocal(), 10 * kDay);
  for (std::size_t i = 0; i < 3 * questions.size(); ++i) demo.addAnswer(minus(base, demo.dayOffset() * kDay));
  for (int i = 0; i < 142; ++i) demo.addAnswer(minus(now().toLocal(), 3600 * kSecond));
  return std::move(demo.result);
}

}  // namespace morvik
