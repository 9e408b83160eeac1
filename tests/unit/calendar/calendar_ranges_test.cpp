/*
 * Tests how a calendar source keeps track of the time it has loaded. mergeRanges joins ranges and
 * missingRanges finds the gaps in a requested one; both are checked with tables. The source tests
 * then call load() on a ScriptedSource, which notes each fetch and can hold it back or let it
 * fail, and compare the fetched, loading and loaded ranges. Later tests cover adding appointments
 * by id and clearing the source.
 */
#include "calendar_records.h"

#include "calendar_data_source.h"
#include "run_task.h"

#include <QSignalSpy>
#include <QTimer>
#include <qcorotimer.h>

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::test;

namespace {

// Both ends are midnights in Vienna in January 2027, so days(1, 10) and days(10, 20) touch without
// overlapping. text() prints only the day numbers, which is enough within one month.
DateRange days(int from, int to) { return {vienna(2027, 1, from), vienna(2027, 1, to)}; }

QString text(const std::vector<DateRange>& ranges) {
  QStringList parts;
  for (const DateRange& range : ranges) parts << u"%1-%2"_qs.arg(range.start.day()).arg(range.end.day());
  return parts.join(u' ');
}

struct MergeCase {
  const char* name;
  std::vector<DateRange> ranges;
  const char* merged;
};

class MergeRangesTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeRangesTest, JoinsOverlappingAndTouchingRanges) {
  EXPECT_EQ(text(mergeRanges(GetParam().ranges)), QString::fromLatin1(GetParam().merged));
}

// In "chain", 1-5 and 4-8 overlap and 8-9 touches them, giving 1-9; 11-12 lies two days further on
// and stays apart.
INSTANTIATE_TEST_SUITE_P(Ranges, MergeRangesTest,
                         ::testing::Values(MergeCase{"none", {}, ""},
                                           MergeCase{"touching", {days(10, 20), days(1, 10)}, "1-20"},
                                           MergeCase{"inside", {days(1, 20), days(5, 6)}, "1-20"},
                                           MergeCase{"apart", {days(15, 20), days(1, 10)}, "1-10 15-20"},
                                           MergeCase{"chain", {days(1, 5), days(4, 8), days(8, 9), days(11, 12)},
                                                     "1-9 11-12"}),
                         [](const auto& info) { return info.param.name; });

struct MissingCase {
  const char* name;
  DateRange requested;
  std::vector<DateRange> covered;
  const char* missing;
};

class MissingRangesTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingRangesTest, LeavesWhatNoRangeCovers) {
  EXPECT_EQ(text(missingRanges(GetParam().requested, GetParam().covered)), QString::fromLatin1(GetParam().missing));
}

// For "unsortedCover" the covered ranges have to be taken in order of time: 3-4 and then 15-16 cut
// 1-20 into 1-3, 4-15 and 16-20. A cover that only lies before the request takes nothing from it.
INSTANTIATE_TEST_SUITE_P(
    Ranges, MissingRangesTest,
    ::testing::Values(MissingCase{"nothingCovered", days(5, 15), {}, "5-15"},
                      MissingCase{"whollyCovered", days(5, 15), {days(1, 20)}, ""},
                      MissingCase{"coveredInTheMiddle", days(1, 20), {days(8, 12)}, "1-8 12-20"},
                      MissingCase{"coveredAtTheStart", days(5, 15), {days(1, 10)}, "10-15"},
                      MissingCase{"coveredAtTheEnd", days(5, 15), {days(12, 25)}, "5-12"},
                      MissingCase{"unsortedCover", days(1, 20), {days(15, 16), days(3, 4)}, "1-3 4-15 16-20"},
                      MissingCase{"coverBefore", days(10, 15), {days(1, 5)}, "10-15"}),
    [](const auto& info) { return info.param.name; });

// A source whose fetches wait until the test releases them, and fail when told.
class ScriptedSource : public NuvraCalendarDataSource {
 public:
  // Notes the range before the first wait, so a test sees which fetches have begun while they are
  // still held. The exception leaves through the awaited task, which is how the caller learns of
  // the failure.
  QCoro::Task<std::vector<NuvraAppointment>> fetchAppointments(DateRange range) override {
    fetched.push_back(range);
    // Kept in a local because fetched grows while this fetch is suspended, and its size would then
    // give another fetch's number.
    const size_t call = fetched.size();
    while (held) co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    if (failing.contains(int(call))) throw std::runtime_error("offline");
    // One appointment named after the range's first day, with times in UTC, so that the tests can
    // tell whether the source made them local.
    co_return std::vector<NuvraAppointment>{
        entry(QByteArray::number(range.start.day()).constData(), range.start.toUtc(), range.start.toUtc())};
  }
  std::vector<DateRange> fetched;
  QList<int> failing;  // 1-based fetch numbers that fail
  bool held = false;
};

class CalendarSourceTest : public ::testing::Test {
 protected:
  std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
};

}  // namespace

TEST_F(CalendarSourceTest, AGapInTheMiddleLoadsBothSidesInOrder) {
  runTask(source->load(days(8, 12)));
  // Made after the first load, so it counts just the two ranges fetched around 8-12.
  QSignalSpy added(source.get(), &NuvraCalendarDataSource::entriesAdded);
  runTask(source->load(days(1, 20)));
  EXPECT_EQ(text(source->fetched), u"8-12 1-8 12-20"_qs);
  EXPECT_EQ(text(source->loadedRanges()), u"1-20"_qs);
  EXPECT_TRUE(source->loadingRanges().empty());
  EXPECT_EQ(added.count(), 2);
  // Sorted by start, times local.
  ASSERT_EQ(source->appointments().size(), 3u);
  EXPECT_EQ(source->appointments()[0].id(), u"1"_qs);
  EXPECT_FALSE(source->appointments()[0].from.isUtc());
}

TEST_F(CalendarSourceTest, ARequestInsideLoadedRangesFetchesNothing) {
  runTask(source->load(days(1, 10)));
  runTask(source->load(days(10, 20)));
  QSignalSpy added(source.get(), &NuvraCalendarDataSource::entriesAdded);
  runTask(source->load(days(5, 15)));
  EXPECT_EQ(source->fetched.size(), 2u);
  ASSERT_EQ(added.count(), 1);
  // The view is told even when nothing was fetched; the argument 0 says that no entries were
  // added.
  EXPECT_EQ(added[0][0].toInt(), 0);
}

TEST_F(CalendarSourceTest, OverlappingRequestsFetchNothingTwice) {
  source->held = true;
  auto first = source->load(days(1, 10));
  auto second = source->load(days(5, 15));
  // Both loads run up to the held fetch when they are called. The second leaves out 5-10, which
  // the first is already loading, and asks only for 10-15.
  EXPECT_EQ(text(source->loadingRanges()), u"1-10 10-15"_qs);
  // Has to come before runTask, or the fetches would go on sleeping and the tasks would never end.
  source->held = false;
  runTask(std::move(first));
  runTask(std::move(second));
  EXPECT_EQ(text(source->fetched), u"1-10 10-15"_qs);
  EXPECT_EQ(text(source->loadedRanges()), u"1-15"_qs);
}

TEST_F(CalendarSourceTest, AFailedRangeInsideALargerRequestIsFetchedAgainLater) {
  // The number refers to the first fetch, 5-8. When that range is asked for again it is the fourth
  // fetch and succeeds.
  source->failing = {1};
  source->held = true;
  auto small = source->load(days(5, 8));
  auto large = source->load(days(1, 20));  // takes 1-5 and 8-20 around the loading 5-8
  source->held = false;
  runTask(std::move(small));
  runTask(std::move(large));
  // load() ends normally after a failed fetch, so the failure is seen through failed() and not as
  // an exception from runTask.
  EXPECT_TRUE(source->failed());
  EXPECT_TRUE(source->loadingRanges().empty());  // each request took out exactly what it added
  EXPECT_EQ(text(source->loadedRanges()), u"1-5 8-20"_qs);
  runTask(source->load(days(1, 20)));
  EXPECT_EQ(text(source->fetched), u"5-8 1-5 8-20 5-8"_qs);
  EXPECT_EQ(text(source->loadedRanges()), u"1-20"_qs);
  EXPECT_FALSE(source->failed());
}

TEST_F(CalendarSourceTest, AddingReplacesByIdInPlaceAndKeepsTheOrder) {
  source->addAppointments({entry("a", vienna(2027, 1, 3, 9), vienna(2027, 1, 3, 10)),
                           entry("b", vienna(2027, 1, 2, 9), vienna(2027, 1, 2, 10))});
  NuvraAppointment later = entry("b", vienna(2027, 1, 4, 9), vienna(2027, 1, 4, 10));
  later.eventName = u"moved"_qs;
  source->addAppointments({std::move(later), entry("c", vienna(2027, 1, 1, 9), vienna(2027, 1, 1, 10))});
  QStringList order;
  for (const NuvraAppointment& appointment : source->appointments()) order << appointment.eventName;
  // "b" moves from the 2nd to the 4th, so it is replaced and sorted again behind "a"; there are
  // three entries, not four.
  EXPECT_EQ(order, QStringList({u"c"_qs, u"a"_qs, u"moved"_qs}));
}

TEST_F(CalendarSourceTest, ClearEmptiesEverythingAndTellsTheView) {
  runTask(source->load(days(1, 5)));
  QSignalSpy replaced(source.get(), &NuvraCalendarDataSource::entriesReplaced);
  source->clear();
  EXPECT_EQ(replaced.count(), 1);
  EXPECT_TRUE(source->appointments().empty());
  EXPECT_TRUE(source->loadedRanges().empty());
  runTask(source->load(days(1, 5)));
  // The same range is fetched a second time, since clear() also forgot that it was loaded.
  EXPECT_EQ(source->fetched.size(), 2u);
}
