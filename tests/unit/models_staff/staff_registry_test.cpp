// Every staff type sits in its family's registry under its own key and its list key, and in no
// other registry (the read, write, read round trip of every registered type is the registries'
// own test).

#include "model_case_table.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kEntityTypes = {"DashAuthToken",
                                               "DashAuthTokenRequest",
                                               "DashFeature",
                                               "DashPermission",
                                               "DashPermissionGrant",
                                               "DashPermissionObject",
                                               "DashPermissionObjectGroup",
                                               "DashPermissionPath",
                                               "DashRole",
                                               "DrivingSchoolEmployeeGroup",
                                               "Employee",
                                               "EmployeeAppPermission",
                                               "EmployeeDashboardAccess"};

const std::vector<std::string> kTransferTypes = {"EmployeeDashboardAccessPost",    "EmployeeDashboardAuthPost",
                                                 "EmployeeDashboardPasswordPatch", "EmployeeDrivingSchoolObjectPut",
                                                 "EmployeeStudentPicturePatch",    "EmployeeUserSuggestion"};

TEST(StaffRegistry, EntityRecordsAreInSchemaTypesOnly) {
  expectOnlyInRegistry(schemaTypes(), modelTypes(), kEntityTypes);
}

TEST(StaffRegistry, TransferRecordsAreInModelTypesOnly) {
  expectOnlyInRegistry(modelTypes(), schemaTypes(), kTransferTypes);
}

}  // namespace
