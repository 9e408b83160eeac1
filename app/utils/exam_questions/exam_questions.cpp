#include "exam_questions.h"

#include "flat_id_map.h"
#include "flow_network.h"

#include "models/v2_exam_model_part.h"
#include "models/v2_topic.h"

#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <optional>

Q_LOGGING_CATEGORY(lcExamDraw, "morvik.exam.draw", QtInfoMsg)

namespace morvik {

ExamDrawFailure::ExamDrawFailure(const QString& message, bool retryable)
    : std::runtime_error(message.toStdString()), retryable_(retryable) {}

namespace ExamQuestions {
namespace {

// Parts with the same id are one part: their counts add up, their topics join.
struct PartDemand {
  qint64 id = 0;
  qint64 count = 0;
};

std::vector<PartDemand> partDemands(const V2ExamModel& examModel) {
  std::vector<PartDemand> demands;
  for (const V2ExamModelPart& part : examModel.examModelParts) {
    auto found = std::find_if(demands.begin(), demands.end(), [&](const PartDemand& d) { return d.id == part.id; });
    if (found == demands.end()) found = demands.insert(demands.end(), PartDemand{part.id, 0});
    found->count += part.count;
  }
  return demands;
}

// The topic ids of every part with this id, for a failure's text.
QString topicIdsText(const V2ExamModel& examModel, qint64 partId) {
  QStringList topicIds;
  for (const V2ExamModelPart& part : examModel.examModelParts)
    if (part.id == partId)
      for (const V2Topic& topic : part.topics) topicIds << QString::number(topic.id);
  return topicIds.join(QStringLiteral(", "));
}

// A main question of the model's topics, once per id: the parts that list it (a bit each) and
// the listing that its first part would draw; the listings of other parts are kept aside.
struct PoolEntry {
  qint64 difficulty = 0;
  quint64 parts = 0;
  V2Question* listing = nullptr;
  int firstPart = 0;
};

struct OtherListing {
  int entry;
  int part;
  V2Question* listing;
};

// The main questions of one difficulty that the same parts may serve.
struct Group {
  int difficulty = 0;  // quota index
  quint64 parts = 0;
  int size = 0;
};

// What the checks and the flow take of a model's pools: the main questions of each quota's
// difficulty and of each part, and the groups.
struct Pools {
  std::vector<qint64> ofDifficulty;
  std::vector<qint64> ofPart;
  std::vector<Group> groups;
};

// Source -> difficulty (its quota) -> group (its size) -> each part it may serve -> sink (the
// part's count): a flow that fills every quota and every part is an exam.
struct FlowLayout {
  explicit FlowLayout(const Pools& pools)
      : firstGroup(1 + int(pools.ofDifficulty.size())),
        firstPart(firstGroup + int(pools.groups.size())),
        sink(firstPart + int(pools.ofPart.size())) {}
  int firstGroup;
  int firstPart;
  int sink;
};

// Parts are bits of a word and a group's key holds the quota index in its low byte.
constexpr size_t kMaxParts = 56;
constexpr size_t kMaxQuotas = 255;

// Buffers kept between the draws of a thread, so that a draw touches no fresh memory: a first
// touch of a page costs microseconds, more than the walk over a model's pools itself.
struct DrawScratch {
  FlatIdMap partIndexOf;
  FlatIdMap quotaIndexOf;
  FlatIdMap additional;
  FlatIdMap entryOf;
  FlatIdMap groupOf;
  FlatIdMap drawnIds;
  std::vector<PoolEntry> entries;
  std::vector<OtherListing> otherListings;
  std::vector<int> groupAt;  // by part and quota index, for the groups of one part
  std::vector<std::vector<int>> groupEntries;  // by group, in the walk's order
};

DrawScratch& scratch() {
  thread_local DrawScratch buffers;
  return buffers;
}

// Fails as the first quota or part that its pools cannot fill, or as a flow short of what the
// quotas and parts need; otherwise gives the flow, found with `rng` when one is given.
FlowNetwork checkedFlow(const V2ExamModel& examModel, const std::vector<PartDemand>& demands, const Pools& pools,
                        Rng* rng) {
  const auto& quotas = examModel.difficultyQuestionsCount;
  qint64 required = 0;
  for (size_t d = 0; d < quotas.size(); ++d) {
    required += quotas.valueAt(d);
    if (pools.ofDifficulty[d] < quotas.valueAt(d))
      throw ExamDrawFailure(QStringLiteral("Need %1 q’s of difficulty %2, only %3 available in part topics")
                                .arg(quotas.valueAt(d))
                                .arg(quotas.keyAt(d))
                                .arg(pools.ofDifficulty[d]),
                            false);
  }
  qint64 partTotal = 0;
  for (size_t p = 0; p < demands.size(); ++p) {
    partTotal += demands[p].count;
    if (pools.ofPart[p] < demands[p].count)
      throw ExamDrawFailure(QStringLiteral("Part %1 needs %2 q’s, only %3 available in its topics")
                                .arg(demands[p].id)
                                .arg(demands[p].count)
                                .arg(pools.ofPart[p]),
                            false);
  }
  const FlowLayout layout(pools);
  FlowNetwork network(layout.sink + 1);
  for (size_t d = 0; d < quotas.size(); ++d) network.addEdge(0, 1 + int(d), int(quotas.valueAt(d)));
  for (size_t g = 0; g < pools.groups.size(); ++g) {
    const Group& group = pools.groups[g];
    network.addEdge(1 + group.difficulty, layout.firstGroup + int(g), group.size);
    for (quint64 parts = group.parts; parts; parts &= parts - 1)
      network.addEdge(layout.firstGroup + int(g), layout.firstPart + std::countr_zero(parts), group.size);
  }
  for (size_t p = 0; p < demands.size(); ++p) network.addEdge(layout.firstPart + int(p), layout.sink, int(demands[p].count));
  const int flow = network.maxFlow(layout.sink, rng);
  const qint64 needed = std::max(required, partTotal);
  if (flow != needed)
    throw ExamDrawFailure(QStringLiteral("Impossible – unmet needs remain (flow %1 < %2)").arg(flow).arg(needed), false);
  return network;
}

// The pools counted from the index's counts per topic, for a model whose main questions are
// each listed once (so that the counts are what the walk would find); nothing otherwise. The
// checks over them fail exactly as those over the walked pools, without walking them.
std::optional<Pools> countedPools(const V2ExamModel& examModel, size_t partCount, const FlatIdMap& partIndexOf,
                                  size_t quotaCount, const FlatIdMap& quotaIndexOf, const CatalogIndex& index) {
  if (!index.examModelsListingEachQuestionOnce.contains(&examModel)) return std::nullopt;
  Pools pools;
  pools.ofDifficulty.assign(quotaCount, 0);
  pools.ofPart.assign(partCount, 0);
  for (const V2ExamModelPart& part : examModel.examModelParts) {
    const int partIndex = partIndexOf.find(quint64(part.id));
    for (const V2Topic& topic : part.topics) {
      const auto counts = index.mainQuestionsByDifficulty.find(&topic);
      if (counts == index.mainQuestionsByDifficulty.end()) return std::nullopt;
      for (const auto& [difficulty, count] : counts->second) {
        pools.ofPart[size_t(partIndex)] += count;
        const int d = quotaIndexOf.find(quint64(difficulty));
        if (d < 0) continue;
        pools.ofDifficulty[size_t(d)] += count;
        const quint64 bit = quint64(1) << partIndex;
        auto group = std::find_if(pools.groups.begin(), pools.groups.end(),
                                  [&](const Group& g) { return g.difficulty == d && g.parts == bit; });
        if (group == pools.groups.end()) group = pools.groups.insert(pools.groups.end(), Group{d, bit, 0});
        group->size += int(count);
      }
    }
  }
  return pools;
}

QString mapText(const std::vector<std::pair<qint64, qint64>>& entries) {
  QStringList parts;
  for (const auto& [key, value] : entries) parts << QStringLiteral("%1: %2").arg(key).arg(value);
  return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace

std::vector<DrawnQuestion> _calculateExamQuestions(V2ExamModel& examModel, const CatalogIndex& index, Rng& rng) {
  const std::vector<PartDemand> demands = partDemands(examModel);
  if (demands.size() > kMaxParts)
    throw ExamDrawFailure(QStringLiteral("Too many parts (%1)").arg(demands.size()), false);
  const auto& quotas = examModel.difficultyQuestionsCount;
  if (quotas.isEmpty()) throw ExamDrawFailure(QStringLiteral("No difficulty quotas"), false);
  if (quotas.size() > kMaxQuotas)
    throw ExamDrawFailure(QStringLiteral("Too many difficulty quotas (%1)").arg(quotas.size()), false);
  DrawScratch& buffers = scratch();
  FlatIdMap& partIndexOf = buffers.partIndexOf;
  partIndexOf.reset(demands.size());
  for (size_t p = 0; p < demands.size(); ++p) partIndexOf.findOrInsert(quint64(demands[p].id), int(p));
  FlatIdMap& quotaIndexOf = buffers.quotaIndexOf;
  quotaIndexOf.reset(quotas.size());
  for (size_t d = 0; d < quotas.size(); ++d) quotaIndexOf.findOrInsert(quint64(quotas.keyAt(d)), int(d));
  // A model that cannot be drawn fails here, before its pools are walked; the flow without a
  // random source takes none of the draw's numbers.
  const bool listedOnce = index.examModelsListingEachQuestionOnce.contains(&examModel);
  if (const std::optional<Pools> counted =
          countedPools(examModel, demands.size(), partIndexOf, quotas.size(), quotaIndexOf, index))
    checkedFlow(examModel, demands, *counted, nullptr);

  size_t listings = 0;
  for (const V2ExamModelPart& part : examModel.examModelParts)
    for (const V2Topic& topic : part.topics) listings += topic.questions.size();
  FlatIdMap& additional = buffers.additional;
  additional.reset(index.additionalQuestionIds.size());
  for (const qint64 id : index.additionalQuestionIds) additional.findOrInsert(quint64(id), 1);
  const FlatIdMap::Lookup additionalIds = additional.lookup();
  // Entries written in place through a local count: a push_back would read the vector's end
  // back from memory for every listing. The buffer only grows; past the count it holds stale ones.
  std::vector<PoolEntry>& entries = buffers.entries;
  if (entries.size() < listings) entries.resize(listings);
  PoolEntry* const entryAt = entries.data();
  int entryCount = 0;
  std::vector<OtherListing>& otherListings = buffers.otherListings;
  otherListings.clear();
  FlatIdMap& entryOf = buffers.entryOf;
  // Where the index says every main question is listed once, each listing is an entry of its own.
  if (!listedOnce) entryOf.reset(listings);
  for (V2ExamModelPart& part : examModel.examModelParts) {
    const int partIndex = partIndexOf.find(quint64(part.id));
    const quint64 bit = quint64(1) << partIndex;
    for (V2Topic& topic : part.topics) {
      for (V2Question& question : topic.questions) {
        if (additionalIds.find(quint64(question.id)) >= 0) continue;
        if (!listedOnce) {
          const int e = entryOf.findOrInsert(quint64(question.id), entryCount);
          if (e != entryCount) {
            PoolEntry& entry = entryAt[e];
            if (entry.parts & bit) continue;
            entry.parts |= bit;
            otherListings.push_back({e, partIndex, &question});
            continue;
          }
        }
        entryAt[entryCount++] = {question.difficultyID, bit, &question, partIndex};
      }
    }
  }
  const auto listingFor = [&](int e, int partIndex) {
    const PoolEntry& entry = entryAt[e];
    if (entry.firstPart == partIndex) return entry.listing;
    for (const OtherListing& other : otherListings)
      if (other.entry == e && other.part == partIndex) return other.listing;
    return entry.listing;
  };

  // The pools counted and the entries grouped by quota and parts, groups in order of first use.
  Pools pools;
  pools.ofDifficulty.assign(quotas.size(), 0);
  pools.ofPart.assign(demands.size(), 0);
  std::vector<Group>& groups = pools.groups;
  FlatIdMap& groupOf = buffers.groupOf;
  groupOf.reset(16);
  std::vector<int>& groupAt = buffers.groupAt;
  groupAt.assign(demands.size() * quotas.size(), -1);
  std::vector<std::vector<int>>& groupEntries = buffers.groupEntries;
  for (std::vector<int>& members : groupEntries) members.clear();
  // The loop runs once per main question: it keeps its counts in locals and leaves the pools'
  // counts to the groups' sizes, as an increment of the same counter in every round would wait
  // for the round before.
  const size_t quotaCount = quotas.size();
  int* const groupAtPart = groupAt.data();
  int groupCount = 0;
  const FlatIdMap::Lookup quotaOf = quotaIndexOf.lookup();
  for (int e = 0; e < entryCount; ++e) {
    const PoolEntry& entry = entryAt[e];
    const int d = quotaOf.find(quint64(entry.difficulty));
    if (d < 0) {  // in no group, but in its parts' pools
      for (quint64 parts = entry.parts; parts; parts &= parts - 1) ++pools.ofPart[size_t(std::countr_zero(parts))];
      continue;
    }
    int g;
    if (entry.parts == quint64(1) << entry.firstPart) {
      int& at = groupAtPart[size_t(entry.firstPart) * quotaCount + size_t(d)];
      if (at < 0) at = groupCount;
      g = at;
    } else {
      g = groupOf.findOrInsert((entry.parts << 8) | quint64(d), groupCount);
    }
    if (g == groupCount) {
      ++groupCount;
      groups.push_back({d, entry.parts, 0});
      if (groupEntries.size() < groups.size()) groupEntries.emplace_back();
    }
    groupEntries[size_t(g)].push_back(e);
  }
  for (size_t g = 0; g < groups.size(); ++g) {
    Group& group = groups[g];
    group.size = int(groupEntries[g].size());
    pools.ofDifficulty[size_t(group.difficulty)] += group.size;
    for (quint64 parts = group.parts; parts; parts &= parts - 1) pools.ofPart[size_t(std::countr_zero(parts))] += group.size;
  }

  const FlowNetwork network = checkedFlow(examModel, demands, pools, &rng);
  const FlowLayout layout(pools);
  const int firstPart = layout.firstPart;
  const int sink = layout.sink;
  qint64 required = 0;
  for (size_t d = 0; d < quotas.size(); ++d) required += quotas.valueAt(d);

  // Each group is shuffled and dealt out to its parts as the flow says.
  std::vector<DrawnQuestion> drawn;
  drawn.reserve(size_t(required));
  for (size_t g = 0; g < groups.size(); ++g) {
    const int node = layout.firstGroup + int(g);
    const auto& edges = network.edges(node);
    const auto takenBy = [&](size_t k) {
      return edges[k].to < firstPart || edges[k].to >= sink ? 0 : std::max(network.flow(node, int(k)), 0);
    };
    size_t taken = 0;
    for (size_t k = 0; k < edges.size(); ++k) taken += size_t(takenBy(k));
    std::vector<int>& pool = groupEntries[g];
    shuffleFront(pool, taken, rng);
    size_t next = 0;
    for (size_t k = 0; k < edges.size(); ++k) {
      const int partIndex = edges[k].to - firstPart;
      for (int i = takenBy(k); i > 0; --i) drawn.push_back({listingFor(pool[next++], partIndex), demands[size_t(partIndex)].id});
    }
  }
  shuffle(drawn, rng);
  validate(examModel, drawn);
  return drawn;
}

void validate(const V2ExamModel& examModel, const std::vector<DrawnQuestion>& questions) {
  FlatIdMap& ids = scratch().drawnIds;
  ids.reset(questions.size());
  std::vector<std::pair<qint64, qint64>> found;  // difficulty, count in order of first use
  std::vector<std::pair<qint64, qint64>> perPart;  // part id, count in order of first use
  for (size_t i = 0; i < questions.size(); ++i) {
    const DrawnQuestion& drawn = questions[i];
    if (ids.findOrInsert(quint64(drawn.question->id), int(i)) != int(i))
      throw ExamDrawFailure(QStringLiteral("Question %1 drawn more than once").arg(drawn.question->id), true);
    const qint64 difficulty = drawn.question->difficultyID;
    auto at = std::find_if(found.begin(), found.end(), [&](const auto& e) { return e.first == difficulty; });
    if (at == found.end()) at = found.insert(found.end(), std::pair<qint64, qint64>(difficulty, 0));
    ++at->second;
    auto part = std::find_if(perPart.begin(), perPart.end(), [&](const auto& e) { return e.first == drawn.partId; });
    if (part == perPart.end()) part = perPart.insert(perPart.end(), std::pair<qint64, qint64>(drawn.partId, 0));
    ++part->second;
  }
  std::vector<std::pair<qint64, qint64>> expected;
  const auto& quotas = examModel.difficultyQuestionsCount;
  for (size_t d = 0; d < quotas.size(); ++d)
    if (quotas.valueAt(d) != 0) expected.emplace_back(quotas.keyAt(d), quotas.valueAt(d));
  const auto sameEntries = [](auto a, auto b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
  };
  if (!sameEntries(expected, found))
    throw ExamDrawFailure(QStringLiteral("Mismatch in difficulty distribution:\nexpected %1, found %2.")
                              .arg(mapText(expected), mapText(found)),
                          true);
  for (const PartDemand& part : partDemands(examModel)) {
    const auto drawn = std::find_if(perPart.begin(), perPart.end(), [&](const auto& e) { return e.first == part.id; });
    const qint64 count = drawn == perPart.end() ? 0 : drawn->second;
    if (count != part.count)
      throw ExamDrawFailure(QStringLiteral("Mismatch for topics %1:\nexpected %2, found %3.")
                                .arg(topicIdsText(examModel, part.id))
                                .arg(part.count)
                                .arg(count),
                            true);
  }
}

std::vector<V2ExamQuestion> sortQuestionsByTopics(std::vector<V2ExamQuestion> questions) {
  std::stable_sort(questions.begin(), questions.end(), [](const V2ExamQuestion& a, const V2ExamQuestion& b) {
    return a.question->topicID < b.question->topicID;
  });
  return questions;
}

std::vector<V2ExamQuestion> calculateExamQuestions(V2ExamModel& examModel, const CatalogIndex& index, Rng& rng) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    try {
      const std::vector<DrawnQuestion> drawn = _calculateExamQuestions(examModel, index, rng);
      std::vector<V2ExamQuestion> exam;
      exam.reserve(drawn.size());
      for (const DrawnQuestion& question : drawn) exam.push_back({question.question, &examModel});
      return sortQuestionsByTopics(reorderQuestions(index, exam, true));
    } catch (const ExamDrawFailure& failure) {
      qCDebug(lcExamDraw) << "exam model" << examModel.id << "attempt" << attempt << failure.what();
      if (!failure.retryable()) break;
    }
  }
  return {};
}

}  // namespace ExamQuestions
}  // namespace morvik
