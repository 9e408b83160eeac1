#pragma once
// The date ranges a calendar source has loaded or is loading, and what of a requested range
// they leave uncovered.

#include "models/runtime/date_time.h"

#include <QString>

#include <vector>

namespace morvik {

struct DateRange {
  DateTime start;
  DateTime end;
  // The same instants, whatever their presentation.
  bool operator==(const DateRange& other) const {
    return start.microsecondsSinceEpoch() == other.start.microsecondsSinceEpoch() &&
           end.microsecondsSinceEpoch() == other.end.microsecondsSinceEpoch();
  }
};

// Sorted by start, overlapping or touching ranges joined.
std::vector<DateRange> mergeRanges(std::vector<DateRange> ranges);

// The parts of `requested` no covered range holds, ascending; they may touch covered ranges but
// never overlap them.
std::vector<DateRange> missingRanges(const DateRange& requested, std::vector<DateRange> covered);

// "(start – end)" in UTC, for the log.
QString describeRange(const DateRange& range);

}  // namespace morvik
