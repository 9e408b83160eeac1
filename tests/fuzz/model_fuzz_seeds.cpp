/*
 * Collects JSON documents from two fixture folders and turns each into a fuzz input, its text
 * paired with the index of the reader to try it on. Items of a case table name their reader
 * themselves. For other documents a matcher, built once per call, compares the keys with those
 * each record type writes, which it learns by reading a minimal object and serialising the result.
 * Files that cannot be read or parsed, and documents that match nothing, are left out.
 */
#include "model_fuzz_seeds.h"

#include "model_fuzz_check.h"

#include "models/runtime/model_read_error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace models::fuzz {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::optional<Json> jsonFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream bytes;
  bytes << file.rdbuf();
  // With exceptions turned off, malformed text yields a discarded value, which the next line turns
  // into nullopt.
  Json json = Json::parse(bytes.str(), nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

std::vector<fs::path> sortedJsonFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code error;
  // The error_code overload makes a missing folder an empty range instead of an exception.
  for (const auto& item : fs::directory_iterator(dir, error))
    if (item.is_regular_file() && item.path().extension() == ".json") out.push_back(item.path());
  // Directory order is unspecified; sorting keeps the seed order stable, on which the seeded
  // test's picks by index depend.
  std::sort(out.begin(), out.end());
  return out;
}

AnyModel readJson(const ModelTypeEntry& entry, const Json& document) {
  const std::string text = document.dump();
  return readDocumentAs(entry, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// The keys a record type writes, read from the smallest object it takes: {} with an empty
// object wherever a required record is missing.
std::set<std::string> writtenKeys(const ModelTypeEntry& entry) {
  Json document = Json::object();
  // Each failed read adds one missing record, so nested ones appear step by step: {} fails at
  // "$.a" and becomes {"a":{}}, which may fail at "$.a.b" and become {"a":{"b":{}}}. The limit
  // ends the loop if that never suffices.
  for (int attempt = 0; attempt < 32; ++attempt) {
    try {
      std::set<std::string> keys;
      const Json written = readJson(entry, document).toJson();  // outlives the loop over its items
      for (const auto& [key, value] : written.items()) keys.insert(key);
      return keys;
    } catch (const ModelReadError& error) {
      // Any other read error gives no keys, and a candidate without keys can never match.
      if (error.message() != "required record is missing") return {};
      std::string pointer = error.path().substr(1);  // "$.a.b" -> "/a/b"
      std::replace(pointer.begin(), pointer.end(), '.', '/');
      document[Json::json_pointer(pointer)] = Json::object();
    }
  }
  return {};
}

// Chooses a reader for documents of no known type by their keys.
class KeyMatcher {
 public:
  KeyMatcher() {
    const auto& entries = fuzzEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string_view key = entries[i]->key;
      // List types get no candidate of their own; each is stored beside its record type.
      if (key.starts_with("List<")) continue;
      const int list = entryIndexOf("List<" + std::string(key) + ">");
      if (list >= 0) records_.push_back({i, static_cast<std::size_t>(list), writtenKeys(*entries[i])});
    }
  }

  // The entry for `document`: a record reader for an object, a list reader for an array of
  // objects (matched by its first item); none when no type writes any of its keys.
  std::optional<std::size_t> entryFor(const Json& document) const {
    const bool list = document.is_array();
    // An empty array gives a null sample, rejected below. The conditional makes a temporary copy,
    // which the reference keeps alive.
    const Json& sample = list ? (document.empty() ? Json() : document.front()) : document;
    if (!sample.is_object()) return std::nullopt;
    const Candidate* best = nullptr;
    std::size_t bestShared = 0;
    std::size_t bestExtra = 0;
    for (const Candidate& candidate : records_) {
      std::size_t shared = 0;
      for (const auto& [key, value] : sample.items()) shared += candidate.keys.count(key);
      const std::size_t extra = candidate.keys.size() - shared;
      // The most shared keys win, then the fewest unmatched ones. For a document with id and name,
      // a type writing id, name, email scores 2 shared, 1 extra and loses to one writing just id
      // and name (2, 0). On a full tie the earlier entry stays.
      if (shared > bestShared || (shared == bestShared && shared > 0 && extra < bestExtra)) {
        best = &candidate;
        bestShared = shared;
        bestExtra = extra;
      }
    }
    if (!best) return std::nullopt;
    return list ? best->list : best->record;
  }

 private:
  // Both numbers are positions in fuzzEntries(), the form makeInput takes.
  struct Candidate {
    std::size_t record;
    std::size_t list;
    std::set<std::string> keys;
  };
  std::vector<Candidate> records_;
};

}  // namespace

std::vector<std::string> seedInputs(const std::string& unitTestsDir, const std::string& sampleFixturesDir) {
  std::vector<std::string> seeds;
  const KeyMatcher matcher;
  const auto addMatched = [&](const Json& document) {
    if (const std::optional<std::size_t> entry = matcher.entryFor(document))
      seeds.push_back(makeInput(*entry, document.dump()));
  };

  std::vector<fs::path> testDirs;
  std::error_code error;
  for (const auto& item : fs::directory_iterator(unitTestsDir, error))
    if (item.is_directory() && item.path().filename().string().starts_with("models")) testDirs.push_back(item.path());
  std::sort(testDirs.begin(), testDirs.end());
  for (const fs::path& dir : testDirs) {
    for (const fs::path& path : sortedJsonFiles(dir / "fixtures")) {
      const std::optional<Json> json = jsonFile(path);
      if (!json) continue;
      // all_of holds for an empty array, hence the separate check for one.
      const bool table = json->is_array() && !json->empty() &&
                         std::all_of(json->begin(), json->end(), [](const Json& item) {
                           return item.is_object() && item.contains("type") && item.contains("input");
                         });
      if (!table) {
        addMatched(*json);
        continue;
      }
      for (const Json& item : *json) {
        // An item whose type is no string or has no entry is dropped, without falling back to key
        // matching.
        const int entry = item["type"].is_string() ? entryIndexOf(item["type"].get<std::string>()) : -1;
        if (entry >= 0) seeds.push_back(makeInput(static_cast<std::size_t>(entry), item["input"].dump()));
      }
    }
  }

  const fs::path fixtures(sampleFixturesDir);
  if (const std::optional<Json> routes = jsonFile(fixtures / "routes.json")) {
    std::set<std::string> seen;
    for (const Json& route : routes->value("routes", Json::array())) {
      const std::string file = route.value("bodyFile", "");
      // Routes may share an answer file; only the first adds a seed.
      if (file.empty() || !seen.insert(file).second) continue;
      if (const std::optional<Json> answer = jsonFile(fixtures / file)) addMatched(*answer);
    }
  }
  return seeds;
}

}  // namespace models::fuzz
