/*
 * Checks that a library opened by name yields callable functions, and that a missing library or
 * symbol throws a runtime_error naming it.
 */
#include "on_demand_library.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace morvik {
namespace {

std::string failureOf(const auto& attempt) {
  try {
    attempt();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no failure";
}

TEST(OnDemandLibrary, CallsAFunctionOfALibraryOpenedByItsName) {
  const OnDemandLibrary math("libm.so.6");
  EXPECT_DOUBLE_EQ(math.function<double(double)>("sqrt")(2.25), 1.5);
}

TEST(OnDemandLibrary, NamesWhatIsMissing) {
  // rfind from position 0 matches only at the very start, so the loader's own text after the colon
  // may vary.
  EXPECT_EQ(
      failureOf([] { OnDemandLibrary("libmorvik-absent.so.7"); }).rfind("libmorvik-absent.so.7 can't be loaded: ", 0),
      0u);
  const OnDemandLibrary math("libm.so.6");
  EXPECT_EQ(failureOf([&] { math.function<double(double)>("morvik_absent"); }), "libm.so.6 has no morvik_absent");
}

}  // namespace
}  // namespace morvik
