#pragma once

// The inputs mutation starts from: the documents of the model tests and the sample back-end.

#include <string>
#include <vector>

namespace models::fuzz {

// Every case of the model case tables (tests/unit/models*/fixtures/*.json: items with "type"
// and "input") under its own type; every other JSON file there, and every answer of the sample
// back-end (its routes.json), under the type whose written keys best match the document's.
// Directories are read when this is called, so new areas' tables join by themselves.
std::vector<std::string> seedInputs(const std::string& unitTestsDir, const std::string& sampleFixturesDir);

}  // namespace models::fuzz
