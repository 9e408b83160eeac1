/*
 * Runs the table cases of every model area through one parameterised test. loadModelCases turns a
 * JSON file into ModelCase values and puts the fixed time in place of "@now" in the expected
 * documents. The test then looks the type up in both registries, reads the input under a clock
 * fixed at that same time, and checks either the error path or the written JSON.
 */
#include "model_case_table.h"

#include "models/runtime/date_time.h"
#include "models/runtime/model_read_error.h"
#include "models/runtime/model_registry.h"

#include <fstream>
#include <stdexcept>

namespace {

using nlohmann::ordered_json;

// Microseconds since 1970, the same instant as kNowText; change both together.
constexpr qint64 kNow = 1797327000250000;
constexpr const char* kNowText = "2026-12-15T09:30:00.250Z";

// Replaces whole strings only, at any depth; object keys stay as they are.
void replaceNow(ordered_json& value) {
  if (value.is_string() && value.get<std::string>() == "@now") value = kNowText;
  if (value.is_structured()) {
    for (auto& item : value) replaceNow(item);
  }
}

const models::ModelTypeEntry& entryFor(const std::string& type) {
  if (const auto* entry = modelTypes().find(type)) return *entry;
  if (const auto* entry = schemaTypes().find(type)) return *entry;
  throw std::runtime_error("no registered type " + type);
}

}  // namespace

std::vector<ModelCase> loadModelCases(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<ModelCase> cases;
  for (auto& item : ordered_json::parse(in)) {
    if (item.contains("output")) replaceNow(item["output"]);
    if (item.contains("has")) replaceNow(item["has"]);
    cases.push_back({std::move(item)});
  }
  return cases;
}

void PrintTo(const ModelCase& modelCase, std::ostream* out) { *out << modelCase.data.at("name").get<std::string>(); }

std::string modelCaseName(const ::testing::TestParamInfo<ModelCase>& info) {
  return info.param.data.at("name").get<std::string>();
}

TEST_P(ModelCaseTable, ReadAndWrite) {
  const auto& data = GetParam().data;
  const ScopedDateTimeClock clock(kNow);
  // Must outlive `text`, which only points into it.
  const std::string input = data.at("input").dump();
  const auto& entry = entryFor(data.at("type").get<std::string>());
  const QByteArrayView text(input.data(), qsizetype(input.size()));

  if (data.contains("error")) {
    try {
      models::readDocumentAs(entry, text);
      ADD_FAILURE() << "the read did not fail";
    } catch (const ModelReadError& error) {
      EXPECT_EQ(error.path(), data.at("error").get<std::string>()) << error.what();
    }
    return;
  }
  const ordered_json written = models::readDocumentAs(entry, text).toJson();
  if (data.contains("output")) {
    // Comparing text also checks key order and number form: as JSON values 1 and 1.0 are equal, as
    // text they differ.
    EXPECT_EQ(written.dump(), data.at("output").dump());
  }
  if (data.contains("has")) {
    for (const auto& [key, expected] : data.at("has").items()) {
      ASSERT_TRUE(written.contains(key)) << key;
      EXPECT_EQ(written.at(key).dump(), expected.dump()) << key;
    }
  }
}

void expectOnlyInRegistry(const models::ModelRegistry& own, const models::ModelRegistry& other,
                          const std::vector<std::string>& types) {
  for (const auto& type : types) {
    SCOPED_TRACE(type);
    EXPECT_NE(own.find(type), nullptr);
    EXPECT_NE(own.find("List<" + type + ">"), nullptr);
    EXPECT_EQ(other.find(type), nullptr);
    EXPECT_EQ(other.find("List<" + type + ">"), nullptr);
  }
}
