#pragma once
// What the engine is started with: paths relative to the program's folder and the entry
// routine's arguments. Plain data, shared by every platform build.

#include <string>
#include <vector>

namespace host {

struct EngineBundle {
  std::string assetFolder;
  std::string icuDataFile;
  std::string appLibrary;
  std::string entryPointName;  // empty: the default entry routine
  std::vector<std::string> entryPointArguments;
  int engineOptionA = 0;
  int engineOptionB = 0;

  // The bundle of an engine folder such as "data", with the given path separator.
  static EngineBundle fromFolder(const std::string& folder, char separator);

  bool operator==(const EngineBundle&) const = default;
};

}  // namespace host
