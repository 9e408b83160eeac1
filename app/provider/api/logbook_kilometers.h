#pragma once
// Recomputes, in place, the total kilometres of each inspection trip of a logbook from the
// drives before it.

#include "models/v2_logbook.h"

namespace morvik {

class LogbookKilometers {
 public:
  virtual ~LogbookKilometers() = default;
  virtual void recalculateLogbookKilometers(V2Logbook& logbook) = 0;
};

}  // namespace morvik
