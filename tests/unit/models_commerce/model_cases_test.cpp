// The reading and writing rules of the commerce records, as tables of cases (keys, order,
// integers against reals, strict lookup ids, reading-time defaults, failing paths).

#include "model_case_table.h"

namespace {

std::vector<ModelCase> cases(const char* file) {
  return loadModelCases(std::string(COMMERCE_FIXTURES_DIR) + "/" + file);
}

INSTANTIATE_TEST_SUITE_P(CommerceTransfer, ModelCaseTable, ::testing::ValuesIn(cases("transfer_cases.json")), modelCaseName);
INSTANTIATE_TEST_SUITE_P(CommerceEntity, ModelCaseTable, ::testing::ValuesIn(cases("entity_cases.json")), modelCaseName);

}  // namespace
