/*
 * One template pairs both kinds of list, plain questions and exam questions. It reaches an item
 * only through small overloads that give its identity key, its question and a partner in the same
 * form as the item. The keys drive everything: they drop repeats and, when missing questions are
 * not to be added, decide whether a partner may be placed.
 */
#include "question_pairing.h"

#include <array>
#include <cstddef>
#include <memory_resource>
#include <unordered_set>

namespace morvik {
namespace {

struct PairKey {
  qint64 question;
  qint64 examModel;
  bool operator==(const PairKey&) const = default;
};

struct PairKeyHash {
  size_t operator()(const PairKey& key) const {
    return std::hash<qint64>()(key.question) * 31 + std::hash<qint64>()(key.examModel);
  }
};

PairKey keyOf(V2Question* question) { return {question->id, 0}; }
PairKey keyOf(const V2ExamQuestion& question) {
  return {question.question->id, question.examModel ? question.examModel->id : 0};
}
V2Question& questionOf(V2Question* question) { return *question; }
V2Question& questionOf(const V2ExamQuestion& question) { return *question.question; }
V2Question* partnerLike(V2Question*, V2Question* partner) { return partner; }
// The partner takes over the item's exam model, so one pair drawn for two exam models stays two
// separate pairs.
V2ExamQuestion partnerLike(const V2ExamQuestion& question, V2Question* partner) { return {partner, question.examModel}; }

template <typename Item>
std::vector<Item> reorder(const CatalogIndex& index, const std::vector<Item>& questions, bool addMissingQuestions) {
  // The input's keys only tell which partners may be placed when missing ones are not added.
  std::unordered_set<PairKey, PairKeyHash> inputKeys;
  if (!addMissingQuestions)
    for (const Item& item : questions) inputKeys.insert(keyOf(item));
  // An exam's few dozen keys fit the stack, so placing them allocates nothing.
  std::array<std::byte, 4096> arenaBuffer;
  std::pmr::monotonic_buffer_resource arena(arenaBuffer.data(), arenaBuffer.size());
  // Declared after the arena so that it is destroyed before the memory it uses.
  std::pmr::unordered_set<PairKey, PairKeyHash> placed(&arena);
  // Each item places at most itself and one partner, hence twice the size.
  placed.reserve(questions.size() * 2);
  std::vector<Item> result;
  result.reserve(questions.size() * 2);
  const auto place = [&](const Item& item) {
    if (placed.insert(keyOf(item)).second) result.push_back(item);
  };
  // With main 1 and additional 2 as partners, the input 2, 1 becomes 1, 2: item 2 places its
  // partner first and then itself, and both attempts for item 1 are dropped as repeats.
  for (const Item& item : questions) {
    const bool additional = index.additionalQuestionIds.contains(questionOf(item).id);
    if (!additional) place(item);
    if (V2Question* partner = index.partnerOf(questionOf(item))) {
      const Item wrapped = partnerLike(item, partner);
      if (addMissingQuestions || inputKeys.contains(keyOf(wrapped))) place(wrapped);
    }
    if (additional) place(item);
  }
  return result;
}

}  // namespace

bool V2ExamQuestion::operator==(const V2ExamQuestion& other) const { return keyOf(*this) == keyOf(other); }

std::vector<V2Question*> reorderQuestions(const CatalogIndex& index, const std::vector<V2Question*>& questions,
                                          bool addMissingQuestions) {
  return reorder(index, questions, addMissingQuestions);
}

std::vector<V2ExamQuestion> reorderQuestions(const CatalogIndex& index, const std::vector<V2ExamQuestion>& questions,
                                             bool addMissingQuestions) {
  return reorder(index, questions, addMissingQuestions);
}

}  // namespace morvik
