// The reading and writing rules of the staff types, as tables of cases (keys, order, integers
// against reals, defaults, failing paths).

#include "model_case_table.h"

namespace {

std::vector<ModelCase> cases(const char* file) { return loadModelCases(std::string(STAFF_FIXTURES_DIR) + "/" + file); }

INSTANTIATE_TEST_SUITE_P(StaffTransfer, ModelCaseTable, ::testing::ValuesIn(cases("transfer_cases.json")), modelCaseName);
INSTANTIATE_TEST_SUITE_P(StaffEntity, ModelCaseTable, ::testing::ValuesIn(cases("entity_cases.json")), modelCaseName);

}  // namespace
