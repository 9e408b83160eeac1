/*
 * Places one day's overlapping pieces side by side. layoutDay sorts the pieces, gathers them into
 * clusters that overlap directly or through others, and gives each piece a column; layoutCluster
 * then turns a finished cluster into boxes. A cluster must be complete before it is laid out,
 * because its column count sets the width of all its boxes.
 */
#include "time_slot_layout.h"

#include <algorithm>
#include <cmath>

namespace morvik {

namespace {

struct Placed {
  const DayPiece* piece;
  size_t column;
};

void layoutCluster(const std::vector<Placed>& cluster, size_t columns, double width, double minimumWidth,
                   std::vector<LaidBox>& out) {
  // How many columns of the minimum width fit, at least one: width 100 with minimum 40 gives 2.
  // The inner bound keeps the divisor from being zero or negative.
  const size_t fitting = std::max<size_t>(1, size_t(std::floor(width / std::max(1.0, minimumWidth))));
  if (columns <= fitting) {
    const double columnWidth = width / double(columns);
    for (const Placed& placed : cluster)
      out.push_back({placed.piece->entry, double(placed.column) * columnWidth, columnWidth, placed.piece->startMinute,
                     placed.piece->endMinute, 0});
    return;
  }
  // The last fitting column holds the "more" box for every column from it on.
  const size_t shown = fitting - 1;
  // With four columns and room for two, shown is 1: column 0 keeps its own boxes, and columns 1 to
  // 3 share the "more" box at half the width. With room for one, the whole cluster goes into it.
  const double columnWidth = width / double(fitting);
  LaidBox more{0, double(shown) * columnWidth, columnWidth, 0, 0, 0};
  for (const Placed& placed : cluster) {
    if (placed.column < shown) {
      out.push_back({placed.piece->entry, double(placed.column) * columnWidth, columnWidth, placed.piece->startMinute,
                     placed.piece->endMinute, 0});
      continue;
    }
    // A count of zero marks the first hidden piece, which sets the entry and the starting span;
    // later ones only widen it.
    if (more.moreCount == 0) {
      more.entry = placed.piece->entry;
      more.startMinute = placed.piece->startMinute;
      more.endMinute = placed.piece->endMinute;
    }
    more.startMinute = std::min(more.startMinute, placed.piece->startMinute);
    more.endMinute = std::max(more.endMinute, placed.piece->endMinute);
    ++more.moreCount;
  }
  out.push_back(more);
}

}  // namespace

std::vector<LaidBox> layoutDay(std::vector<DayPiece> pieces, double width, double minimumWidth,
                               double minimumMinutes) {
  // Of pieces with the same start the longer comes first and so takes the column further left.
  std::stable_sort(pieces.begin(), pieces.end(), [](const DayPiece& a, const DayPiece& b) {
    return a.startMinute != b.startMinute ? a.startMinute < b.startMinute : a.endMinute > b.endMinute;
  });
  // The stretched end serves the overlap test only; the boxes keep the real end minute.
  const auto reach = [minimumMinutes](const DayPiece& piece) {
    return std::max(piece.endMinute, piece.startMinute + minimumMinutes);
  };
  std::vector<LaidBox> out;
  out.reserve(pieces.size());
  std::vector<Placed> cluster;
  std::vector<double> columnEnds;
  double clusterEnd = -1;
  for (const DayPiece& piece : pieces) {
    // A piece that starts exactly at the cluster's end opens a new cluster, free to use the full
    // width again.
    if (!cluster.empty() && piece.startMinute >= clusterEnd) {
      layoutCluster(cluster, columnEnds.size(), width, minimumWidth, out);
      cluster.clear();
      columnEnds.clear();
    }
    size_t column = 0;
    while (column < columnEnds.size() && columnEnds[column] > piece.startMinute) ++column;
    // The 0 is a placeholder that the next line overwrites.
    if (column == columnEnds.size()) columnEnds.push_back(0);
    columnEnds[column] = reach(piece);
    clusterEnd = cluster.empty() ? reach(piece) : std::max(clusterEnd, reach(piece));
    // Points into pieces, which must not be changed or reordered after the sort.
    cluster.push_back({&piece, column});
  }
  // The loop lays out a cluster only when the next one begins, so the last is still waiting here.
  if (!cluster.empty()) layoutCluster(cluster, columnEnds.size(), width, minimumWidth, out);
  return out;
}

}  // namespace morvik
