// The reading and writing rules of the logbook's entity rows and older bodies, as tables of
// cases (keys, order, strict ids against truncating references, defaults, failing paths).

#include "model_case_table.h"

namespace {

std::vector<ModelCase> cases(const char* file) {
  return loadModelCases(std::string(LOGBOOK_FIXTURES_DIR) + "/" + file);
}

INSTANTIATE_TEST_SUITE_P(LogbookTransfer, ModelCaseTable, ::testing::ValuesIn(cases("transfer_cases.json")), modelCaseName);
INSTANTIATE_TEST_SUITE_P(LogbookEntity, ModelCaseTable, ::testing::ValuesIn(cases("entity_cases.json")), modelCaseName);

}  // namespace
