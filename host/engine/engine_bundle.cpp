/*
 * Joins the paths by plain concatenation: "data" and '/' give "data/app.so". The other fields keep
 * their defaults.
 */
#include "engine_bundle.h"

namespace host {

EngineBundle EngineBundle::fromFolder(const std::string& folder, char separator) {
  EngineBundle bundle;
  bundle.assetFolder = folder + separator + "assets";
  bundle.icuDataFile = folder + separator + "icudtl.dat";
  bundle.appLibrary = folder + separator + "app.so";
  return bundle;
}

}  // namespace host
