// Every back-office type sits in the entity registry under its own key and its list key, and
// not in the transfer registry (the read, write, read round trip of every registered type is
// the registries' own test).

#include "model_case_table.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kEntityTypes = {
    "Authority", "DrivingSchoolIssue", "DrivingSchoolIssueState", "DrivingSchoolIssueType", "LicenseOwner",
    "LicenseOwnerRequest", "TamriskDatabase", "TamriskDatabaseMail", "TamriskDatabasePing", "TamriskEvent",
    "TamriskEventType", "TamriskException", "TamriskExceptionOccurrence", "TamriskMobileEvent",
    "TamriskMobileEventType", "TamriskMobileVersion", "TamriskVersion", "Task", "TaskRepeatingInterval", "TaskType",
    "TaskTypeCategory"};

TEST(BackofficeRegistry, EntityRecordsAreInSchemaTypesOnly) {
  expectOnlyInRegistry(schemaTypes(), modelTypes(), kEntityTypes);
}

}  // namespace
