// The reading and writing rules of documents, document types and templates, as tables of cases
// (keys, order, integers against reals, defaults, failing paths).

#include "model_case_table.h"

namespace {

std::vector<ModelCase> cases(const char* file) {
  return loadModelCases(std::string(DOCUMENTS_FIXTURES_DIR) + "/" + file);
}

INSTANTIATE_TEST_SUITE_P(DocumentsTransfer, ModelCaseTable, ::testing::ValuesIn(cases("transfer_cases.json")), modelCaseName);
INSTANTIATE_TEST_SUITE_P(DocumentsEntity, ModelCaseTable, ::testing::ValuesIn(cases("entity_cases.json")), modelCaseName);

}  // namespace
