#pragma once
// Tables of reading and writing cases in JSON files: each case reads its "input" as the
// registered "type" and compares what the writer gives with "output" (the whole document) or
// "has" (some of its keys), or names the JSON path at which the read must fail ("error").
// Every "@now" in an expected document stands for the reading time of all cases,
// 2026-12-15T09:30:00.250Z. Each model area's test instantiates ModelCaseTable with its files,
// under a prefix of its own, as the areas' tests share one program.

#include "models/runtime/model_registry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

struct ModelCase {
  nlohmann::ordered_json data;
};

std::vector<ModelCase> loadModelCases(const std::string& path);

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const ModelCase& modelCase, std::ostream* out);
std::string modelCaseName(const ::testing::TestParamInfo<ModelCase>& info);

class ModelCaseTable : public ::testing::TestWithParam<ModelCase> {};

// Each type sits in `own` under its key and its list key, and in `other` under neither.
void expectOnlyInRegistry(const models::ModelRegistry& own, const models::ModelRegistry& other,
                          const std::vector<std::string>& types);
