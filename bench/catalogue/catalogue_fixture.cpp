/*
 * Generates a catalogue answer as JSON text of a chosen size, for benchmarks that need large
 * input. It joins strings directly, from answers up through questions, topics, parts and exam
 * models to two catalogues. Topics are rendered once and their bytes are pasted wherever they are
 * listed, so repeated listings agree exactly. The random source and the two id counters run on
 * through the whole document, which means that adding, dropping or moving a random draw changes
 * the content that follows.
 */
#include "catalogue_fixture.h"

#include "fixture_json.h"
#include "fixture_random.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Indexed by the language loops below, so a shape may ask for at most four languages.
constexpr std::array<const char*, 4> kLanguageCodes = {"de", "en", "hr", "sl"};
constexpr int kQuestionsPerTopic = 40;
constexpr int kExamModelsPerCatalogue = 4;
constexpr int kDifficulties = 3;

// Builds one catalogue list. Texts are in their language's letters, with the escapes a real
// answer holds.
class CatalogueWriter {
 public:
  explicit CatalogueWriter(const CatalogueFixtureShape& shape) : shape_(shape), random_(shape.seed) {}

  QByteArray write() {
    // Two catalogues, the first three times the size of the second (as car and moped).
    const int first = shape_.questions * 3 / 4;
    // The second catalogue takes what the rounded-down share leaves, so no question is lost: 2,000
    // split into 1,500 and 500, and 10 into 7 and 3.
    return "[" + catalogue(1, first) + "," + catalogue(2, shape_.questions - first) + "]";
  }

 private:
  // Random text may hold characters that JSON must escape, so it goes through here, while fixed
  // text and numbers are joined as they are.
  static QByteArray quoted(const QString& text) { return jsonString(text); }
  static QByteArray number(std::int64_t value) { return QByteArray::number(static_cast<qlonglong>(value)); }

  QByteArray designations(int minWords, int maxWords) {
    QByteArray out = "{";
    for (int l = 0; l < shape_.languages; ++l) {
      if (l > 0) out += ',';
      out += QByteArray("\"") + kLanguageCodes[l] + "\":" + quoted(random_.text(kLanguageCodes[l], minWords, maxWords));
    }
    return out + "}";
  }

  QByteArray image() {
    // Taking a new number per image keeps ids and addresses distinct throughout the document.
    const auto id = ++images_;
    return "{\"id\":\"img-" + number(id) + "\",\"url\":\"https://cdn.example.org/questions/" + number(id) +
           ".webp\",\"width\":" + number(random_.integer(400, 1600)) +
           ",\"height\":" + number(random_.integer(300, 1200)) + ",\"blur_hash\":" + quoted(random_.word(20, 28)) +
           ",\"size\":" + number(random_.integer(20000, 400000)) + "}";
  }

  QByteArray content(const char* language, int answerCount) {
    QByteArray out =
        QByteArray("{\"languageID\":\"") + language + "\",\"question\":" + quoted(random_.text(language, 8, 20)) +
        ",\"hint\":" + (random_.chance(0.7) ? quoted(random_.text(language, 6, 24)) : QByteArray("null")) + ",\"answers\":[";
    for (int a = 0; a < answerCount; ++a) {
      if (a > 0) out += ',';
      // The first answer is correct in every case, so no question is left without one. The others
      // are correct with a chance of 0.3, drawn anew for each language.
      out += QByteArray("{\"correct\":") + (a == 0 || random_.chance(0.3) ? "true" : "false") +
             ",\"text\":" + quoted(random_.text(language, 2, 10)) + ",\"original_index\":" + number(a) + "}";
    }
    return out + "]}";
  }

  QByteArray question(std::int64_t id, std::int64_t topicId) {
    // Drawn once per question, so that its texts in all languages have the same number of answers.
    const int answerCount = static_cast<int>(random_.integer(3, 4));
    QByteArray out = "{\"id\":" + number(id) + ",\"number\":" + number(id * 10 + 1) + ",\"question_contents\":[";
    for (int l = 0; l < shape_.languages; ++l) {
      if (l > 0) out += ',';
      out += content(kLanguageCodes[l], answerCount);
    }
    // An absent picture is written as null and not left out, so the key is present in every
    // question.
    out += "],\"image\":" + (random_.chance(0.6) ? image() : QByteArray("null"));
    out += ",\"image_alternating\":" + (random_.chance(0.05) ? image() : QByteArray("null"));
    out += ",\"topic_id\":" + number(topicId) + ",\"difficulty_id\":" + number(random_.integer(1, kDifficulties));
    out += ",\"additional_question_id\":" + (random_.chance(0.2) ? number(id + 1) : QByteArray("null"));
    // Days run from 10 to 28, which keeps them at two digits and the date valid.
    out +=
        ",\"saved_at\":" + (random_.chance(0.02) ? "\"2026-11-" + number(random_.integer(10, 28)) + "T08:15:30.250Z\""
                                                 : QByteArray("null"));
    return out + "}";
  }

  // One topic with its questions; the same bytes stand for every listing of the topic.
  QByteArray topic(std::int64_t id, int questionCount) {
    QByteArray out = "{\"id\":" + number(id) + ",\"designations\":" + designations(2, 6) +
                     ",\"preview_image\":" + (random_.chance(0.5) ? image() : QByteArray("null")) + ",\"questions\":[";
    for (int q = 0; q < questionCount; ++q) {
      if (q > 0) out += ',';
      // Ids rise by one from question to question, which lets catalogue() describe its questions
      // as a plain range.
      out += question(++questionIds_, id);
    }
    return out + "]}";
  }

  QByteArray part(std::int64_t id, const std::vector<QByteArray>& topics) {
    // The position is the last digit of the id: part 100 gets 0 and part 103 gets 3. The count is
    // random and not tied to the topics listed.
    QByteArray out = "{\"id\":" + number(id) + ",\"count\":" + number(random_.integer(10, 30)) +
                     ",\"position\":" + number(id % 10) + ",\"topics\":[";
    for (std::size_t t = 0; t < topics.size(); ++t) {
      if (t > 0) out += ',';
      out += topics[t];
    }
    return out + "]}";
  }

  // Puts the shared basic part before the model's own. As the basic part comes in as finished
  // bytes, it is identical under every model of the catalogue.
  QByteArray examModel(std::int64_t id, const QByteArray& basicPart, const QByteArray& ownPart) {
    QByteArray counts = "{";
    for (int d = 1; d <= kDifficulties; ++d) {
      if (d > 1) counts += ',';
      counts += "\"" + number(d) + "\":" + number(random_.integer(2, 20));
    }
    counts += "}";
    return "{\"id\":" + number(id) + ",\"order\":" + number(id) + ",\"abbreviations\":" + designations(1, 1) +
           ",\"designations\":" + designations(1, 3) + ",\"total_time\":" + number(random_.integer(1800, 3600)) +
           ",\"done_since\":null,\"difficulty_question_count\":" + counts +
           ",\"limit\":" + number(random_.integer(20, 40)) + ",\"exam_model_parts\":[" + basicPart + "," + ownPart +
           "]}";
  }

  QByteArray catalogue(std::int64_t id, int questionCount) {
    // For 1,500 questions this gives 37 topics, of which 14 are basic. Small catalogues still get
    // five topics.
    const int topicCount = std::max(kExamModelsPerCatalogue + 1, questionCount / kQuestionsPerTopic);
    // The first 40 % of the topics are basic knowledge, listed under every exam model.
    const int basicCount = std::max(1, topicCount * 2 / 5);
    std::vector<QByteArray> topics;
    // Must be read before the topics are built, because topic() moves the counter on. The custom
    // topics below draw their question ids from this point.
    const auto firstQuestion = questionIds_ + 1;
    int remaining = questionCount;
    for (int t = 0; t < topicCount; ++t) {
      // The last topic takes the remainder: with 1,500 questions in 37 topics, 36 get 40 each and
      // the last gets 60.
      const int count = t + 1 == topicCount ? remaining : std::min(remaining, questionCount / topicCount);
      remaining -= count;
      // Topic ids count up from id × 1000 while custom topics start at id × 1000 + 900, so the two
      // stay apart up to 900 topics per catalogue.
      topics.push_back(topic(id * 1000 + t, count));
    }
    const QByteArray basicPart = part(id * 100, {topics.begin(), topics.begin() + basicCount});
    QByteArray models;
    // Rounded down, with the last model taking the rest: 23 specific topics give 5, 5, 5 and 8.
    // With five topics in all this is 0, so three models have an empty part of their own and the
    // last holds three topics.
    const int specific = (topicCount - basicCount) / kExamModelsPerCatalogue;
    for (int m = 0; m < kExamModelsPerCatalogue; ++m) {
      const auto from = topics.begin() + basicCount + m * specific;
      const auto to = m + 1 == kExamModelsPerCatalogue ? topics.end() : from + specific;
      if (m > 0) models += ',';
      // The whole basic part is copied into each of the four models, so a basic question stands in
      // the text four times and a specific one once.
      models += examModel(id * 10 + m, basicPart, part(id * 100 + m + 1, {from, to}));
    }

    QByteArray versions;
    for (int v = 0; v < 3; ++v) {
      if (v > 0) versions += ',';
      // Gives the years 2024 to 2026, with the middle version selected.
      versions += "{\"id\":" + number(id * 10 + v) + ",\"designation\":" + quoted(random_.text("de", 1, 3)) +
                  ",\"valid_from\":\"202" + number(4 + v) +
                  "-01-01T00:00:00.000Z\",\"selected\":" + (v == 1 ? "true" : "false") + "}";
    }
    QByteArray difficulties;
    for (int d = 1; d <= kDifficulties; ++d) {
      if (d > 1) difficulties += ',';
      difficulties += "{\"id\":" + number(d) + ",\"abbreviations\":" + designations(1, 1) +
                      ",\"designations\":" + designations(1, 2) + ",\"rating_main_question\":" + number(d + 1) +
                      ",\"rating_additional_question_one\":" + number(d) +
                      ",\"rating_additional_question_two\":" + number(d) + "}";
    }
    QByteArray customTopics;
    for (int c = 0; c < 2; ++c) {
      QByteArray ids;
      for (int q = 0; q < 30; ++q) {
        if (q > 0) ids += ',';
        // Both ends are included, so the ids belong to this catalogue; one id may be drawn more
        // than once. With no questions the range would be upside down, so questionCount has to be
        // at least 1.
        ids += number(random_.integer(firstQuestion, firstQuestion + questionCount - 1));
      }
      if (c > 0) customTopics += ',';
      customTopics += "{\"id\":" + number(id * 1000 + 900 + c) + ",\"designations\":" + designations(2, 4) +
                      ",\"question_ids\":[" + ids + "]}";
    }
    return "{\"id\":" + number(id) + ",\"abbreviation\":" + quoted(random_.word(1, 3).toUpper()) +
           ",\"designation\":" + quoted(random_.text("de", 2, 4)) + ",\"versions\":[" + versions + "],\"exam_models\":[" +
           models + "],\"difficulties\":[" + difficulties + "],\"customTopics\":[" + customTopics + "]}";
  }

  const CatalogueFixtureShape shape_;
  FixtureRandom random_;
  // Both counters are raised before use, so the first id is 1 and 0 stays unused.
  std::int64_t images_ = 0;
  std::int64_t questionIds_ = 0;
};

}  // namespace

// A new writer per call starts the ids and the random source afresh, so one call does not affect
// the next.
QByteArray makeCatalogueFixture(const CatalogueFixtureShape& shape) { return CatalogueWriter(shape).write(); }
