/*
 * Gathers the cases during static initialisation, when each TEST_CASE's Registrar adds itself to
 * cases(), and runs them later from runAll. A failed check prints a line and raises failures() but
 * does not leave the case, so code after it must cope with the failed condition.
 */
#pragma once
// A tiny test runner for the Windows build (GoogleTest is not packaged for MinGW): TEST_CASE
// registers a case, CHECK and CHECK_EQ record failures with their line, main runs every case.

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace wintest {

struct Case {
  const char* name;
  std::function<void()> body;
};

// A static inside a function is built on first use, so registrars can add to it whatever order the
// source files are initialised in.
inline std::vector<Case>& cases() {
  static std::vector<Case> all;
  return all;
}

inline int& failures() {
  static int count = 0;
  return count;
}

struct Registrar {
  Registrar(const char* name, std::function<void()> body) { cases().push_back({name, std::move(body)}); }
};

inline void fail(const char* file, int line, const std::string& what) {
  ++failures();
  std::printf("  %s:%d: %s\n", file, line, what.c_str());
}

// Both types need == and stream output, since the message is compiled even when the values are
// equal.
template <typename A, typename B>
void checkEqual(const A& actual, const B& expected, const char* text, const char* file, int line) {
  if (actual == expected) return;
  std::ostringstream message;
  message << text << ": got " << actual << ", expected " << expected;
  fail(file, line, message.str());
}

inline int runAll() {
  int failedCases = 0;
  for (const Case& c : cases()) {
    // Three failed checks in one case raise failures() by 3 but failedCases by 1.
    const int before = failures();
    c.body();
    const bool passed = failures() == before;
    if (!passed) ++failedCases;
    std::printf("[%s] %s\n", passed ? "  OK  " : " FAIL ", c.name);
  }
  std::printf("%zu cases, %d failed\n", cases().size(), failedCases);
  return failedCases == 0 ? 0 : 1;
}

}  // namespace wintest

// The second level is needed because ## keeps its operands unexpanded; one level would paste the
// word __LINE__ instead of its number.
#define WINTEST_CONCAT2(a, b) a##b
#define WINTEST_CONCAT(a, b) WINTEST_CONCAT2(a, b)
// Function and registrar are named after the line, so one line can hold one case. The last part is
// left open for the body that follows.
#define TEST_CASE(name)                                                                                   \
  static void WINTEST_CONCAT(test_, __LINE__)();                                                          \
  static wintest::Registrar WINTEST_CONCAT(registrar_, __LINE__)(name, &WINTEST_CONCAT(test_, __LINE__)); \
  static void WINTEST_CONCAT(test_, __LINE__)()
#define CHECK(condition) ((condition) ? void() : wintest::fail(__FILE__, __LINE__, "CHECK(" #condition ") failed"))
#define CHECK_EQ(actual, expected) wintest::checkEqual((actual), (expected), #actual, __FILE__, __LINE__)
