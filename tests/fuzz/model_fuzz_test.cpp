// Every model reader against the seed documents and a fixed sequence of their mutations: a
// read succeeds or fails with ModelReadError, and what it writes reads back the same.

#include "model_fuzz_check.h"
#include "model_fuzz_mutator.h"
#include "model_fuzz_seeds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace models::fuzz;

constexpr std::size_t kIterations = 20000;
// A bound on the run, not a goal: on a slow machine fewer mutations run, in the same order.
constexpr auto kBudget = std::chrono::seconds(4);
constexpr std::size_t kMaxInputBytes = 1 << 20;
constexpr std::size_t kReportedFailures = 5;

class ModelFuzz : public ::testing::Test {
 protected:
  // Checks one input; a fault is reported with the input, up to a few of them.
  void check(const std::string& input) {
    std::string fault;
    try {
      outcome(checkInput(input));
      return;
    } catch (const PropertyViolation& violation) {
      fault = violation.what();
    } catch (const std::exception& error) {
      fault = std::string("an exception other than ModelReadError: ") + error.what();
    } catch (...) {
      fault = "an exception of no standard type";
    }
    if (++faults_ <= kReportedFailures) ADD_FAILURE() << fault << "\n  input: " << describeInput(input);
  }
  void outcome(Outcome result) { ++(result == Outcome::read ? read_ : rejected_); }

  std::size_t faults_ = 0;
  std::size_t read_ = 0;
  std::size_t rejected_ = 0;
};

TEST_F(ModelFuzz, EveryReaderTakesPlainDocuments) {
  for (std::size_t entry = 0; entry < fuzzEntries().size(); ++entry)
    for (const char* document : {"{}", "[]", "[{},{}]", "{\"edges\":{}}", "null", "", "[", "{\"a\":1}x"})
      check(makeInput(entry, document));
  EXPECT_EQ(faults_, 0u);
  EXPECT_GT(read_, fuzzEntries().size());
}

TEST_F(ModelFuzz, SeedsAndTheirMutations) {
  const std::vector<std::string> seeds = seedInputs(MODEL_FUZZ_UNIT_TESTS_DIR, MODEL_FUZZ_SAMPLE_FIXTURES_DIR);
  ASSERT_GT(seeds.size(), 100u);
  for (const std::string& seed : seeds) check(seed);
  ASSERT_EQ(faults_, 0u) << "a seed itself breaks the property";
  EXPECT_GT(read_, seeds.size() / 2);

  std::mt19937_64 random(20261215);
  const auto start = std::chrono::steady_clock::now();
  std::size_t iterations = 0;
  for (; iterations < kIterations && std::chrono::steady_clock::now() - start < kBudget; ++iterations) {
    std::string input = seeds[random() % seeds.size()];
    const std::size_t changes = 1 + random() % 3;
    for (std::size_t i = 0; i < changes; ++i) mutateInput(input, random, kMaxInputBytes);
    check(input);
  }
  EXPECT_EQ(faults_, 0u);
  RecordProperty("iterations", static_cast<int>(iterations));
  RecordProperty("read", static_cast<int>(read_));
  RecordProperty("rejected", static_cast<int>(rejected_));
}

}  // namespace
