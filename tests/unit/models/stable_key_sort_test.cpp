// The stable sort by a 64-bit key against std::stable_sort, on lists shorter and longer than the
// radix passes pay for: keys either side of zero, keys that share all but their highest byte,
// and runs of equal keys.
#include "models/runtime/stable_key_sort.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct Keyed {
  qint64 key = 0;
  int order = 0;  // in the list as given
  bool operator==(const Keyed&) const = default;
};

struct SortCase {
  const char* name;
  int size;
  qint64 spread;  // keys in [-spread, spread)
  int equalEvery;  // every n-th item takes the key of the one before; 0: none
  qint64 highStep;  // added to every other key, so that the keys also differ in their highest byte
};

const SortCase kSortCases[] = {
    {"short_with_equal_keys", 40, 1'000, 3, 0},
    {"long_either_side_of_zero", 500, 3'000'000'000'000'000LL, 5, 0},
    {"long_with_few_distinct_keys", 300, 4, 0, 0},
    {"long_all_equal", 100, 1, 0, 0},
    {"long_differing_in_the_highest_byte", 200, 16, 0, std::numeric_limits<qint64>::min() / 2},
};

class StableKeySort : public testing::TestWithParam<SortCase> {};

TEST_P(StableKeySort, OrdersAsAStableSort) {
  const SortCase& c = GetParam();
  quint64 seed = 11;
  std::vector<Keyed> items;
  for (int i = 0; i < c.size; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    qint64 key = qint64((seed >> 8) % quint64(2 * c.spread)) - c.spread;
    if (i % 2) key += c.highStep;
    if (c.equalEvery && i % c.equalEvery == c.equalEvery - 1) key = items.back().key;
    items.push_back({key, i});
  }
  std::vector<Keyed> expected = items;
  std::stable_sort(expected.begin(), expected.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  stableSortByKey(items, [](const Keyed& item) { return item.key; });
  EXPECT_EQ(items, expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, StableKeySort, testing::ValuesIn(kSortCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
