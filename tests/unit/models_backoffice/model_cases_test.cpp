// The reading and writing rules of tasks, support issues, authorities, licence owners and the
// database monitoring records, as a table of cases (keys, order, integers against reals, enum
// fallbacks, defaults, failing paths).

#include "model_case_table.h"

namespace {

std::vector<ModelCase> cases(const char* file) {
  return loadModelCases(std::string(BACKOFFICE_FIXTURES_DIR) + "/" + file);
}

INSTANTIATE_TEST_SUITE_P(BackofficeEntity, ModelCaseTable, ::testing::ValuesIn(cases("entity_cases.json")), modelCaseName);

}  // namespace
