// The reading and writing rules of comments, messages, templates, chats, notifications, mails,
// feedback and the event log, as tables of cases (keys, order, integers against reals, enum
// fallbacks, defaults, failing paths).

#include "model_case_table.h"

namespace {

std::vector<ModelCase> cases(const char* file) {
  return loadModelCases(std::string(COMMUNICATION_FIXTURES_DIR) + "/" + file);
}

INSTANTIATE_TEST_SUITE_P(CommunicationTransfer, ModelCaseTable, ::testing::ValuesIn(cases("transfer_cases.json")), modelCaseName);
INSTANTIATE_TEST_SUITE_P(CommunicationEntity, ModelCaseTable, ::testing::ValuesIn(cases("entity_cases.json")), modelCaseName);

}  // namespace
