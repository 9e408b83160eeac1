/*
 * Forwards the store's recalculation interface to the logbook functions and holds no state.
 */
#include "logbook_kilometers_recalculation.h"

#include "v2_logbook_extension.h"

namespace morvik {

void LogbookKilometersRecalculation::recalculateLogbookKilometers(V2Logbook& logbook) {
  V2LogbookExtension::recalculateLogbookKilometers(logbook);
}

}  // namespace morvik
