/*
 * Draws questions by weighted chance. The constructor gathers the candidates, the recently
 * answered ids and the pairs; draw() then tries passes that block fewer and fewer questions and
 * fills up with repeats if none yields enough. Every weight and every pick takes a number from the
 * one random source, so the order of calls influences the result. The picks finally go through the
 * pairing, which adds partners and drops repeats, so the returned length can differ from the
 * amount asked for.
 */
#include "recommended_questions.h"

#include "question_pairing.h"

#include <algorithm>
#include <cmath>

namespace morvik {
namespace {

constexpr double kBaseIntervalMinutes = 30;
constexpr double kLevelExponent = 10;
constexpr double kDifficultyStep = 0.25;
constexpr double kDueCap = 2.5;
constexpr double kDueFactor = 1.2;
constexpr double kBase = 0.15;
constexpr double kWeaknessFactor = 0.8;
constexpr double kNeverAnsweredBonus = 0.8;
constexpr double kMinimumWeight = 0.001;
// Far beyond the longest interval of 30720 minutes, so a question never answered reaches the due
// cap.
constexpr double kNeverAnsweredMinutes = 1e12;
constexpr double kRecentFactor = 0.15;
constexpr double kSameAsPreviousFactor = 0.05;
constexpr double kPartnerOfPreviousFactor = 0.2;
constexpr size_t kNewestAnswers = 30;
// Five minutes.
constexpr qint64 kRecentMicroseconds = 300'000'000;

}  // namespace

// The time is fixed once, so the ages of all candidates are measured from the same instant. now_
// must stay declared before random_, which is seeded from it.
RecommendedDraw::RecommendedDraw(const LearningEngine& engine, const std::vector<V2GoalExamModelSetting>& settings,
                                 const QList<qint64>& difficultyIds, int amount)
    : engine_(engine), amount_(amount), now_(engine.now()), random_(quint64(now_.microsecondsSinceEpoch())) {
  if (amount_ <= 0) return;
  // A question that belongs to several studied exam models becomes a candidate only once.
  std::unordered_set<qint64> seen;
  for (const V2GoalExamModelSetting& setting : settings) {
    if (!setting.currentlyStudying) continue;
    const auto questions = engine_.index().examModelQuestions.find(setting.examModelID);
    if (questions == engine_.index().examModelQuestions.end()) continue;
    for (V2Question* question : questions->second)
      if ((difficultyIds.isEmpty() || difficultyIds.contains(question->difficultyID)) && seen.insert(question->id).second)
        candidates_.push_back(question);
  }
  if (candidates_.empty()) return;
  // Only pointers are kept, so the engine's answers must stay in place while this object is in
  // use.
  for (const V2QuestionAnswer& answer : engine_.questionAnswers()) recentAnswers_.push_back(&answer);
  std::stable_sort(recentAnswers_.begin(), recentAnswers_.end(),
                   [](const V2QuestionAnswer* a, const V2QuestionAnswer* b) { return b->date < a->date; });
  for (size_t i = 0; i < recentAnswers_.size(); ++i) {
    const bool recent = now_.microsecondsSinceEpoch() - recentAnswers_[i]->date.microsecondsSinceEpoch() <= kRecentMicroseconds;
    // Keeps the 30 newest answers plus any further ones from the last five minutes: 40 answers
    // within that time all count. The newest-first order allows stopping at the first one outside
    // both.
    if (i >= kNewestAnswers && !recent) break;
    recentIds_.insert(recentAnswers_[i]->questionID);
  }
  if (!recentAnswers_.empty()) lastQuestionId_ = recentAnswers_.front()->questionID;
  // Stored in both directions, so either half of a pair leads to the other.
  for (const V2Question* candidate : candidates_)
    if (candidate->additionalQuestionID) {
      partners_[candidate->id] = *candidate->additionalQuestionID;
      partners_[*candidate->additionalQuestionID] = candidate->id;
    }
}

double RecommendedDraw::nextRandom() { return std::generate_canonical<double, 53>(random_); }

// Adds up due time, a base, weakness and a bonus for never answered. At 0 percent, a question
// never answered and not the last one practised gets 1.2 * 2.5 + 0.15 + 0.8 + 0.8 = 4.75, varied
// by up to a tenth either way.
double RecommendedDraw::weightFor(const V2Question& question, int pass) {
  const double p = std::clamp(engine_.questionPercentage(question.id), 0.0, 100.0) / 100.0;
  const std::optional<DateTime> last = Answers::age(question, engine_.answersByQuestion());
  const double minutes =
      last ? double((now_.microsecondsSinceEpoch() - last->microsecondsSinceEpoch()) / 60'000'000) : kNeverAnsweredMinutes;
  const double difficulty = double(std::clamp<qint64>(question.difficultyID, 1, 5));
  // The interval doubles with every 10 percent and shrinks with difficulty: at 50 percent it is 32
  // * 30 = 960 minutes for difficulty 1 and half that, 480, for difficulty 5.
  const double interval = std::pow(2.0, kLevelExponent * p) * kBaseIntervalMinutes / ((difficulty - 1) * kDifficultyStep + 1);
  const double due = std::clamp(minutes / interval, 0.0, kDueCap);
  // The last answered question is held back less at later passes: 0.35 at pass 0, 0.95 at pass 3.
  const double h = lastQuestionId_ == question.id ? std::max(0.35 + 0.2 * pass, 0.35) : 1.0;
  const double jitter = 0.9 + 0.2 * nextRandom();
  const double bonus = last ? 0.0 : kNeverAnsweredBonus;
  const double weight = (kDueFactor * due + kBase + kWeaknessFactor * (1 - p) + bonus) * h * jitter;
  return std::max(weight, kMinimumWeight);
}

// Needs at least one item. With weights 1 and 3 and a random number of 0.5, x starts at 2, falls
// to 1 and then to -2, so the second is picked.
V2Question* RecommendedDraw::weightedPick(const std::vector<Weighted>& items) {
  double total = 0;
  for (const Weighted& item : items) total += item.weight;
  double x = nextRandom() * total;
  for (const Weighted& item : items) {
    x -= item.weight;
    if (x <= 0) return item.item;
  }
  // Reached only if rounding leaves x slightly above zero.
  return items.back().item;
}

// Pass 0 blocks all recent ids, pass 1 those of the last five minutes, pass 2 only the last
// answered question, and pass 3 nothing.
std::unordered_set<qint64> RecommendedDraw::blockedForPass(int pass) const {
  std::unordered_set<qint64> blocked;
  if (pass == 0) return recentIds_;
  if (pass == 1) {
    for (const V2QuestionAnswer* answer : recentAnswers_) {
      if (now_.microsecondsSinceEpoch() - answer->date.microsecondsSinceEpoch() > kRecentMicroseconds) break;
      blocked.insert(answer->questionID);
    }
  }
  if (pass <= 2 && lastQuestionId_) blocked.insert(*lastQuestionId_);
  return blocked;
}

// Returns fewer than the amount when the candidates run out. A pick also excludes its partner,
// since the pairing brings that one in anyway.
std::vector<V2Question*> RecommendedDraw::pickUnique(const std::unordered_set<qint64>& blocked, int pass) {
  std::vector<V2Question*> result;
  std::unordered_set<qint64> excluded = blocked;
  while (int(result.size()) < amount_) {
    std::vector<Weighted> weighted;
    for (V2Question* candidate : candidates_)
      if (!excluded.contains(candidate->id)) weighted.push_back({candidate, weightFor(*candidate, pass)});
    if (weighted.empty()) break;
    V2Question* picked = weightedPick(weighted);
    result.push_back(picked);
    excluded.insert(picked->id);
    if (const auto partner = partners_.find(picked->id); partner != partners_.end()) excluded.insert(partner->second);
  }
  return result;
}

// Needs a candidate, which draw() ensures. Nothing is excluded here; recent, repeated and
// neighbouring questions only lose weight.
void RecommendedDraw::fillWithRepeats(std::vector<V2Question*>& list, int pass) {
  std::unordered_map<qint64, int> occurrences;
  for (const V2Question* question : list) ++occurrences[question->id];
  while (int(list.size()) < amount_) {
    const V2Question* previous = list.empty() ? nullptr : list.back();
    const auto previousPartner = previous ? partners_.find(previous->id) : partners_.end();
    std::vector<Weighted> weighted;
    for (V2Question* candidate : candidates_) {
      double weight = weightFor(*candidate, pass);
      if (recentIds_.contains(candidate->id)) weight *= kRecentFactor;
      if (previous && previous->id == candidate->id) weight *= kSameAsPreviousFactor;
      // One earlier occurrence divides the weight by 3.5, two divide it by 11.
      if (const auto c = occurrences.find(candidate->id); c != occurrences.end() && c->second > 0)
        weight /= 2.5 * c->second * c->second + 1;
      if (previousPartner != partners_.end() && previousPartner->second == candidate->id) weight *= kPartnerOfPreviousFactor;
      weighted.push_back({candidate, std::max(weight, kMinimumWeight)});
    }
    V2Question* picked = weightedPick(weighted);
    list.push_back(picked);
    ++occurrences[picked->id];
  }
}

std::vector<V2Question*> RecommendedDraw::draw() {
  if (amount_ <= 0 || candidates_.empty()) return {};
  std::vector<V2Question*> result;
  std::vector<V2Question*> best;
  bool found = false;
  for (int pass = 0; pass <= 3 && !found; ++pass) {
    std::vector<V2Question*> picked = pickUnique(blockedForPass(pass), pass);
    if (int(picked.size()) == amount_) {
      result = std::move(picked);
      found = true;
    } else if (int(candidates_.size()) < amount_) {
      // With fewer candidates than the amount no later pass could fill the list either, so repeats
      // are taken at once.
      fillWithRepeats(picked, pass);
      result = std::move(picked);
      found = true;
    } else {
      // If every pass falls short, this ends up with the picks of pass 3.
      best = std::move(picked);
    }
  }
  if (!found) {
    if (best.empty()) best = pickUnique({}, 3);
    if (best.empty())
      best.push_back(candidates_[std::min(candidates_.size() - 1, size_t(nextRandom() * double(candidates_.size())))]);
    fillWithRepeats(best, 3);
    result = std::move(best);
  }
  return reorderQuestions(engine_.index(), result);
}

}  // namespace morvik
