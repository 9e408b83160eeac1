#pragma once
// The store's kilometre recalculation in the running program.

#include "provider/api/logbook_kilometers.h"

namespace morvik {

class LogbookKilometersRecalculation final : public LogbookKilometers {
 public:
  void recalculateLogbookKilometers(V2Logbook& logbook) override;
};

}  // namespace morvik
