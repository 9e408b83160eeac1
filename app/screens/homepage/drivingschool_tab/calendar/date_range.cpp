/*
 * Joins date ranges and finds the gaps they leave in a requested one. Both functions sort their
 * own copy by start and then sweep through it once, so callers may pass ranges in any order.
 */
#include "date_range.h"

#include <algorithm>

namespace morvik {

namespace {

void sortByStart(std::vector<DateRange>& ranges) {
  std::stable_sort(ranges.begin(), ranges.end(), [](const DateRange& a, const DateRange& b) { return a.start < b.start; });
}

}  // namespace

std::vector<DateRange> mergeRanges(std::vector<DateRange> ranges) {
  if (ranges.empty()) return {};
  sortByStart(ranges);
  std::vector<DateRange> merged;
  DateRange current = ranges.front();
  for (size_t i = 1; i < ranges.size(); ++i) {
    const DateRange& next = ranges[i];
    // Touching ranges join as well: 1–5 and 5–8 become 1–8.
    if (current.end >= next.start) {
      // The maximum keeps the longer end when the next range lies inside the current one.
      current.end = std::max(current.end, next.end);
    } else {
      merged.push_back(current);
      current = next;
    }
  }
  merged.push_back(current);
  return merged;
}

std::vector<DateRange> missingRanges(const DateRange& requested, std::vector<DateRange> covered) {
  sortByStart(covered);
  std::vector<DateRange> missing;
  // Everything before the cursor is covered or already reported. For 0–10 with 2–4 and 6–12
  // covered, the gaps are 0–2 and 4–6, and the cursor ends at 12.
  DateTime cursor = requested.start;
  for (const DateRange& range : covered) {
    if (cursor >= requested.end) break;
    if (range.end < cursor) continue;
    // The gap is cut at the requested end, since the covered range may start after it.
    if (range.start > cursor) missing.push_back({cursor, std::min(range.start, requested.end)});
    if (range.end > cursor) cursor = range.end;
  }
  if (cursor < requested.end) missing.push_back({cursor, requested.end});
  return missing;
}

QString describeRange(const DateRange& range) {
  return u'(' + range.start.toUtcText() + u" – "_qs + range.end.toUtcText() + u')';
}

}  // namespace morvik
