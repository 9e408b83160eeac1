// Every logbook row and older body sits in its family's registry under its own key and its list
// key, and in no other registry.

#include "model_case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks that the two registries keep the logbook types apart. Each list of names goes to
// expectOnlyInRegistry with the registry that must hold them first and the one that must lack them
// second: entity rows belong in schemaTypes, older bodies in modelTypes. A new type has to be
// added to its list by hand to be covered.
const std::vector<std::string> kEntityTypes = {"LogbookCar",
                                               "LogbookCompanion",
                                               "LogbookCompanionRelation",
                                               "LogbookEntry",
                                               "LogbookEntryDataPoint",
                                               "LogbookEntryDaytime",
                                               "LogbookEntryRoadCondition",
                                               "LogbookEntryWeatherCondition",
                                               "LogbookList",
                                               "LogbookListType",
                                               "LogbookType"};

const std::vector<std::string> kTransferTypes = {"LogbookCarPut",    "LogbookCompanionPut", "LogbookEntryConditions",
                                                 "LogbookEntryPut",  "LogbookListPut",      "OsrmClipPost",
                                                 "OsrmClipResponse", "OsrmTracepoint"};

TEST(LogbookRegistry, EntityRowsAreInSchemaTypesOnly) { expectOnlyInRegistry(schemaTypes(), modelTypes(), kEntityTypes); }

// The registries are swapped against the test above, so a body that is also registered as an
// entity row fails here.
TEST(LogbookRegistry, OlderBodiesAreInModelTypesOnly) {
  expectOnlyInRegistry(modelTypes(), schemaTypes(), kTransferTypes);
}

}  // namespace
