#pragma once
// Side by side for entries that overlap: each cluster of overlapping parts shares the day's
// width in columns, each part in the first column free at its start. Columns narrower than
// the minimum are not made: what does not fit becomes one "more" box per cluster.

#include "calendar_geometry.h"

#include <vector>

namespace morvik {

struct LaidBox {
  int entry = 0;  // the entry, or the first of a "more" box's entries
  double x = 0;
  double width = 0;
  double startMinute = 0;
  double endMinute = 0;
  int moreCount = 0;  // entries behind a "more" box; 0 for an entry's box
};

// `minimumMinutes`: the least length a part takes for the overlap test (a short entry's card
// is taller than its time).
std::vector<LaidBox> layoutDay(std::vector<DayPiece> pieces, double width, double minimumWidth,
                               double minimumMinutes = 15);

}  // namespace morvik
