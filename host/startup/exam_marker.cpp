/*
 * Builds the marker path from the data folder and three fixed names.
 */
#include "exam_marker.h"

#include "host_constants.h"

namespace host {

std::string examMarkerPath(std::string_view appDataFolder, char separator, std::size_t bufferSize) {
  std::string path(appDataFolder);
  for (std::string_view part : {kAppSupportCompany, kAppSupportProduct, kExamMarkerName}) {
    path += separator;
    path += part;
  }
  // A size of 0 means no cut, and testing it keeps the subtraction from wrapping.
  if (bufferSize > 0 && path.size() > bufferSize - 1) path.resize(bufferSize - 1);
  return path;
}

}  // namespace host
