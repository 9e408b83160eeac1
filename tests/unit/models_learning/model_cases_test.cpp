// The reading and writing rules of the learning-content types, as tables of cases (keys,
// order, integers against reals, failing paths).

#include "model_case_table.h"

namespace {

std::vector<ModelCase> cases(const char* file) { return loadModelCases(std::string(LEARNING_FIXTURES_DIR) + "/" + file); }

INSTANTIATE_TEST_SUITE_P(LearningTransfer, ModelCaseTable, ::testing::ValuesIn(cases("transfer_cases.json")), modelCaseName);
INSTANTIATE_TEST_SUITE_P(LearningEntity, ModelCaseTable, ::testing::ValuesIn(cases("entity_cases.json")), modelCaseName);

}  // namespace
