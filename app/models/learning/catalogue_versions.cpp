/*
 * Keeps the choice of version as a mark on the versions themselves, read by one function and moved
 * by the other.
 */
#include "models/learning/catalogue_versions.h"

#include <algorithm>

const V2QuestionCatalogVersion* selectedVersion(const V2QuestionCatalog& catalog) {
  const auto found = std::find_if(catalog.versions.begin(), catalog.versions.end(),
                                  [](const V2QuestionCatalogVersion& version) { return version.selected; });
  return found == catalog.versions.end() ? nullptr : &*found;
}

bool selectVersion(V2QuestionCatalog& catalog, qint64 versionID) {
  // Checked before the loop, which would otherwise clear every mark when the id is unknown.
  const bool known =
      std::any_of(catalog.versions.begin(), catalog.versions.end(),
                  [versionID](const V2QuestionCatalogVersion& version) { return version.id == versionID; });
  if (!known) return false;
  for (auto& version : catalog.versions) version.selected = version.id == versionID;
  return true;
}
