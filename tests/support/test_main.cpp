// Shared main of the GoogleTest program: each test process gets its own temporary XDG folders
// (so no test reads or writes the user's data), a GUI application object and the sample story's
// moment for "now".
//
// Every unit test is built into one program; --morvik_files=<a.cpp,b.cpp> (named from the
// project's folder) runs the cases written in those files only, so that each test keeps a process
// of its own, and --morvik_cases=<patterns> adds the cases whose full names match (for a case
// table written elsewhere: '*' any text, '?' one character).

#include "fixture_dates.h"
#include "fresh_user_folders.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kFilesOption = "--morvik_files=";
constexpr std::string_view kCasesOption = "--morvik_cases=";

struct Selection {
  std::set<std::string> files;
  std::vector<std::string> patterns;
  bool empty() const { return files.empty() && patterns.empty(); }
};

void appendItems(std::string_view list, auto&& add) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    add(std::string(list.substr(0, comma)));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
}

// Takes the selection's options out of the arguments.
Selection takeSelection(int& argc, char** argv) {
  Selection selection;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument.starts_with(kFilesOption))
      appendItems(argument.substr(kFilesOption.size()), [&](std::string file) { selection.files.insert(file); });
    else if (argument.starts_with(kCasesOption))
      appendItems(argument.substr(kCasesOption.size()),
                  [&](std::string pattern) { selection.patterns.push_back(pattern); });
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  return selection;
}

bool matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*')
    return matches(pattern.substr(1), name) || (!name.empty() && matches(pattern, name.substr(1)));
  return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
         matches(pattern.substr(1), name.substr(1));
}

// Whether a case whose source is `caseFile` (as the compiler was given it, absolute or relative)
// was written in `file`, named from the project's folder.
bool isWrittenIn(std::string_view caseFile, std::string_view file) {
  return caseFile == file ||
         (caseFile.ends_with(file) && caseFile[caseFile.size() - file.size() - 1] == '/');
}

// The gtest filter of the selected cases; an error when a file or a pattern selects none.
std::optional<std::string> filterOf(const Selection& selection) {
  std::string filter;
  std::set<std::string> filesUsed;
  std::set<std::string> patternsUsed;
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const ::testing::TestInfo& info = *suite.GetTestInfo(j);
      const std::string name = std::string(suite.name()) + '.' + info.name();
      bool selected = false;
      for (const std::string& file : selection.files) {
        if (!isWrittenIn(info.file(), file)) continue;
        filesUsed.insert(file);
        selected = true;
      }
      for (const std::string& pattern : selection.patterns) {
        if (!matches(pattern, name)) continue;
        patternsUsed.insert(pattern);
        selected = true;
      }
      if (!selected) continue;
      if (!filter.empty()) filter += ':';
      filter += name;
    }
  }
  if (filesUsed.empty() && !selection.files.empty()) {
    std::fprintf(stderr, "no test case is written in the files of --morvik_files\n");
    return std::nullopt;
  }
  for (const std::string& pattern : selection.patterns) {
    if (patternsUsed.contains(pattern)) continue;
    std::fprintf(stderr, "no test case matches %s\n", pattern.c_str());
    return std::nullopt;
  }
  return filter;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  morvik::test::useFreshUserFolders(home.path());
  qputenv("HOME", home.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  morvik::test::runAtStoryMoment();

  const Selection selection = takeSelection(argc, argv);
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (!selection.empty()) {
    const std::optional<std::string> filter = filterOf(selection);
    if (!filter) return 1;
    GTEST_FLAG_SET(filter, *filter);
  }
  return RUN_ALL_TESTS();
}
