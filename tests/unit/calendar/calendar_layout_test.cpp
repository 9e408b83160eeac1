/*
 * Tests the two steps that place appointments in a day column. CalendarGeometry cuts appointments
 * into pieces per day, counted in minutes from midnight, and turns minutes into heights; layoutDay
 * then gives pieces that overlap their columns within a given width. The layout tests build pieces
 * directly and compare the boxes as short strings, so they do not depend on the geometry.
 */
#include "calendar_records.h"

#include "calendar_geometry.h"
#include "time_slot_layout.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::test;

namespace {

// Entry 1 at x 100 with width 100 reads "1@100w100"; a box that stands for four entries at x 50
// reads "more4@50", without its width.
QString boxes(const std::vector<LaidBox>& laid) {
  QStringList parts;
  for (const LaidBox& box : laid)
    parts << (box.moreCount ? u"more%1@%2"_qs.arg(box.moreCount).arg(box.x) : u"%1@%2w%3"_qs.arg(box.entry).arg(box.x).arg(box.width));
  return parts.join(u' ');
}

DayPiece piece(int entry, double startHour, double endHour) { return {entry, startHour * 60, endHour * 60}; }

}  // namespace

TEST(TimeSlotLayoutTest, AChainSharesOneClusterAndReusesFreeColumns) {
  // A overlaps B, B overlaps C, A and C do not: two columns, C under A.
  EXPECT_EQ(boxes(layoutDay({piece(0, 8, 10), piece(1, 9, 12), piece(2, 10, 11)}, 200, 20)), u"0@0w100 1@100w100 2@0w100"_qs);
  // Apart: each has the whole width.
  EXPECT_EQ(boxes(layoutDay({piece(0, 8, 9), piece(1, 9, 10)}, 200, 20)), u"0@0w200 1@0w200"_qs);
}

TEST(TimeSlotLayoutTest, ColumnsBelowTheMinimumWidthBecomeOneMoreBox) {
  std::vector<DayPiece> pieces;
  for (int i = 0; i < 6; ++i) pieces.push_back(piece(i, 8, 9));
  // 100 wide at 30 minimum: three columns, the third says "Mehr..." for four entries.
  EXPECT_EQ(boxes(layoutDay(pieces, 100, 30)), QString(u"0@0w%1 1@%1w%1 more4@%2"_qs).arg(100 / 3.0).arg(200 / 3.0));
  // Too narrow for two: one box for all.
  EXPECT_EQ(boxes(layoutDay(pieces, 50, 30)), u"more6@0"_qs);
}

TEST(CalendarGeometryTest, AnEntryOverMidnightShowsOnBothDays) {
  const std::vector<NuvraAppointment> entries = {entry("late", vienna(2027, 1, 14, 22), vienna(2027, 1, 15, 2))};
  const auto first = CalendarGeometry::piecesOn(QDate(2027, 1, 14), entries);
  const auto second = CalendarGeometry::piecesOn(QDate(2027, 1, 15), entries);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(first[0].startMinute, 22 * 60);
  EXPECT_EQ(first[0].endMinute, 24 * 60);
  EXPECT_EQ(second[0].startMinute, 0);
  EXPECT_EQ(second[0].endMinute, 2 * 60);
  EXPECT_TRUE(CalendarGeometry::piecesOn(QDate(2027, 1, 16), entries).empty());
}

TEST(CalendarGeometryTest, AClockChangeDayRunsByTheWallClock) {
  // 28 March 2027: 02:00 becomes 03:00 in Vienna. A lesson 04:00-05:00 stays at 04:00.
  const std::vector<NuvraAppointment> entries = {entry("spring", vienna(2027, 3, 28, 4), vienna(2027, 3, 28, 5)),
                                                 entry("evening", vienna(2027, 3, 28, 23), vienna(2027, 3, 29, 0))};
  const auto pieces = CalendarGeometry::piecesOn(QDate(2027, 3, 28), entries);
  ASSERT_EQ(pieces.size(), 2u);
  // On this day 04:00 is only three elapsed hours after midnight, yet it counts as minute 240.
  EXPECT_EQ(pieces[0].startMinute, 4 * 60);
  EXPECT_EQ(pieces[1].endMinute, 24 * 60);
  const CalendarGeometry geometry({Qt::Monday, 30, 50});
  // 48 slots of 30 minutes at 50 each make 2400; minute 240 lies 8 slots down, at 400.
  EXPECT_EQ(geometry.dayHeight(), 2400);
  EXPECT_EQ(geometry.yOfMinute(pieces[0].startMinute), 400);
}

TEST(CalendarGeometryTest, PagesStartOnTheWeeksFirstDay) {
  const CalendarGeometry monday({Qt::Monday, 30, 50});
  const CalendarGeometry sunday({Qt::Sunday, 60, 40});
  EXPECT_EQ(monday.pageStart(QDate(2027, 1, 17), true), QDate(2027, 1, 11));  // a Sunday
  EXPECT_EQ(sunday.pageStart(QDate(2027, 1, 17), true), QDate(2027, 1, 17));
  EXPECT_EQ(sunday.pageStart(QDate(2027, 1, 16), true), QDate(2027, 1, 10));
  // With false the page starts on the given day itself, whatever the first weekday is.
  EXPECT_EQ(monday.pageStart(QDate(2027, 1, 17), false), QDate(2027, 1, 17));
}
