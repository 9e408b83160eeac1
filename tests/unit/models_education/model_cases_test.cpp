// The reading and writing rules of the education and scheduling types, as tables of cases
// (keys, order, integers against reals, defaults, failing paths).

#include "model_case_table.h"

namespace {

std::vector<ModelCase> cases(const char* file) { return loadModelCases(std::string(EDUCATION_FIXTURES_DIR) + "/" + file); }

INSTANTIATE_TEST_SUITE_P(EducationTransfer, ModelCaseTable, ::testing::ValuesIn(cases("transfer_cases.json")), modelCaseName);
INSTANTIATE_TEST_SUITE_P(EducationEntity, ModelCaseTable, ::testing::ValuesIn(cases("entity_cases.json")), modelCaseName);

}  // namespace
