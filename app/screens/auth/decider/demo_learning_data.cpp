/*
 * Generates a repeatable series of correct answers for a learner without real ones. The
 * constructor of DemoAnswers gives each topic a tally slot and sorts the questions into two pools;
 * each addAnswer() then draws a pool, a question and, if the topic's cap allows, records an
 * answer. The random draws come from one seeded generator, so the order of calls decides the
 * result.
 */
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

// Looks for the words inside the German designation, case-sensitively. A topic without a German
// text is not special.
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

// Each question knows its topic's slot, so an answer costs no lookup by id.
class DemoAnswers {
 public:
  DemoAnswers(const QuestionCalculator& engine, const std::vector<V2Question*>& questions) {
    std::unordered_set<qint64> specialTopics;
    for (V2ExamModel* model : engine.examModels())
      for (V2Topic* topic : ExamModelTopics::topics(*model))
        if (isSpecialTopic(*topic)) specialTopics.insert(topic->id);
    std::unordered_map<qint64, std::size_t> slotOfTopic;
    all_.reserve(questions.size());
    for (const V2Question* question : questions) {
      // tallies_.size() is the slot the next tally will get, so a newly added topic must push its
      // tally straight away. A known topic keeps its old slot.
      const auto [position, added] = slotOfTopic.try_emplace(question->topicID, tallies_.size());
      if (added) {
        const bool special = specialTopics.contains(question->topicID);
        // A topic with 30 questions gets a cap of 120.
        tallies_.push_back({0, 4 * qint64(engine.getTopicQuestionsByTopicId(question->topicID).size()), special});
      }
      all_.push_back({question, position->second});
      // The copy carries the same slot, so draws from either pool count towards one tally.
      if (tallies_[position->second].special) special_.push_back(all_.back());
    }
  }

  void addAnswer(const DateTime& date) {
    ++result.draws;
    // Without special questions no number is drawn here, which shifts the draws that follow. The
    // general pool holds the special questions too, so they also turn up in the other draws.
    const bool fromSpecial = !special_.empty() && random_.unit() < 0.2;
    const std::vector<Entry>& pool = fromSpecial ? special_ : all_;
    const Entry& entry = pool[random_.below(std::uint32_t(pool.size()))];
    Tally& tally = tallies_[entry.topic];
    // The test comes before counting: with a cap of 120 the 121st answer is still recorded and the
    // next is turned away. It is not drawn again, so there can be fewer answers than draws.
    if (tally.count > tally.cap && tally.special) return;
    ++tally.count;
    V2QuestionAnswer answer;
    answer.correct = true;
    answer.questionID = entry.question->id;
    answer.answerTimeSeconds = 0.01;
    answer.reviewTimeSeconds = std::nullopt;
    answer.date = date;
    answer.studentLearningSessionID = std::nullopt;
    result.answers.push_back(std::move(answer));
  }

  std::uint32_t dayOffset() { return random_.below(8); }

  DemoLearningData result;

 private:
  struct Entry {
    const V2Question* question;
    std::size_t topic;  // slot in tallies_
  };
  struct Tally {
    qint64 count;
    qint64 cap;  // 4 × the topic's questions; only a special topic is held to it
    bool special;
  };

  std::vector<Entry> all_;
  std::vector<Entry> special_;
  std::vector<Tally> tallies_;
  DemoRandom random_{1949};
};

}  // namespace

DemoLearningData makeDemoLearningData(const QuestionCalculator& engine, const std::function<DateTime()>& now) {
  const std::vector<V2Question*>& questions = engine.allQuestions();
  // Also keeps the pool from being empty, since below() needs a bound above 0.
  if (questions.empty()) return {};
  DemoAnswers demo(engine, questions);
  // Room for each draw: 10 questions make 30 + 142 = 172.
  demo.result.answers.reserve(3 * questions.size() + 142);
  const DateTime base = minus(now().toLocal(), 10 * kDay);
  // The offset is 0 to 7 days, so the dates lie 10 to 17 days back. It is drawn before the draws
  // inside addAnswer().
  for (std::size_t i = 0; i < 3 * questions.size(); ++i) demo.addAnswer(minus(base, demo.dayOffset() * kDay));
  for (int i = 0; i < 142; ++i) demo.addAnswer(minus(now().toLocal(), 3600 * kSecond));
  // A member of a local is not moved by itself on return; without std::move the answers would be
  // copied.
  return std::move(demo.result);
}

}  // namespace morvik
