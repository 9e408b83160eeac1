/*
 * Tests the developer tools: the border check map, the list of debug pages and the barrier gate.
 * The map asks a process-wide AustrianBorder whether a tapped point lies inside and answers with a
 * signal, so the tests swap in a small square border, tap, let the event loop run and read the
 * recorded signal. A stepping clock makes the measured times exact, and a border that loads on
 * demand covers a tap that comes too early.
 */
#include "austrian_border.h"
#include "barrier_gate.h"
#include "border_check_map_controller.h"
#include "debug_pages.h"

#include <QAbstractItemModelTester>
#include "release_signal.h"

#include <QCoroSignal>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace morvik;
using namespace std::chrono_literals;

namespace {

// The elapsed time is kept in nanoseconds so that the cases can use both us and ns literals
// without loss. The name becomes the suffix of the generated test and has to be unique.
struct MessageCase {
  const char* name;
  bool inside;
  std::chrono::nanoseconds elapsed;
  const char* message;
};

class MessageTest : public ::testing::TestWithParam<MessageCase> {};

// A square from 46 to 49 north and 10 to 17 east with a square hole around 47.5 / 13.5.
std::shared_ptr<geodata::RingBorder> squareWithAHole() {
  // Points are latitude first, then longitude. The first list holds the outer ring, the second the
  // holes, which count as outside.
  return std::make_shared<geodata::RingBorder>(
      std::vector<geodata::GeoRing>{{{46, 10}, {46, 17}, {49, 17}, {49, 10}}},
      std::vector<geodata::GeoRing>{{{47, 13}, {47, 14}, {48, 14}, {48, 13}}});
}

// The fixture border, loaded only when the test lets it; its test waits for the load.
class SlowBorder : public geodata::AustrianBorder {
 public:
  bool hasData() const override { return true; }
  QCoro::Task<> load() override {
    // Once loaded, the wait has to be skipped: the signal is not sent again, so a later caller
    // would hang. Callers that arrive before it all wait on the same signal.
    if (!loaded) co_await qCoro(&release, &test::ReleaseSignal::released);
    loaded = true;
  }
  std::vector<geodata::GeoRing> outerRings() const override { return rings->outerRings(); }
  QCoro::Task<bool> isPointInAustria(double latitude, double longitude) override {
    co_await load();
    co_return rings->contains(latitude, longitude);
  }

  std::shared_ptr<geodata::RingBorder> rings = squareWithAHole();
  test::ReleaseSignal release;
  bool loaded = false;
};

// Each reading of the clock moves it on by the next step.
BorderCheckMapController::Clock steppingClock(std::vector<std::chrono::nanoseconds> steps) {
  // The state is shared, so copies of the clock go on from the same reading. Steps of 12999us, 0ns
  // and 1234us give the readings 0, 12999, 12999 and 14233us: two measured spans of 12999us and
  // 1234us with no time between them. After the last step the time stands still.
  auto state = std::make_shared<std::pair<std::chrono::nanoseconds, std::size_t>>(0ns, 0);
  return [state, steps] {
    const std::chrono::nanoseconds now = state->first;
    if (state->second < steps.size()) state->first += steps[state->second++];
    return now;
  };
}

class BorderMapTest : public ::testing::Test {
 protected:
  // The border is shared by the whole process, so the one that was current before the test body
  // ran is put back for the next test.
  void TearDown() override { geodata::AustrianBorder::use(standIn); }

  void spin() {
    // Several rounds, because work finished in one round may queue more for the next.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  std::shared_ptr<geodata::AustrianBorder> standIn = geodata::AustrianBorder::current();
};

}  // namespace

// Inside, the time is rounded to three decimals, so 1234567ns reads 1.235ms. Outside, it is cut to
// whole milliseconds, so 12999us reads 12ms, not 13.
TEST_P(MessageTest, InsideWithThreeDecimalsOutsideInWholeMilliseconds) {
  EXPECT_EQ(borderCheckMessage(GetParam().inside, GetParam().elapsed), QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Times, MessageTest,
    ::testing::Values(MessageCase{"inside", true, 1234us, "Dahoam ✅ (1.234ms)"},
                      MessageCase{"insideRounded", true, 1234567ns, "Dahoam ✅ (1.235ms)"},
                      MessageCase{"insideQuick", true, 0ns, "Dahoam ✅ (0.000ms)"},
                      MessageCase{"outsideCutOff", false, 12999us, "Ned dahoam ❌ (12ms)"},
                      MessageCase{"outsideBelowOne", false, 900us, "Ned dahoam ❌ (0ms)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BorderMapTest, WithoutBorderDataATapOnlySaysSo) {
  BorderCheckMapController map;
  map.start();
  EXPECT_FALSE(map.loading());
  EXPECT_EQ(map.ringCount(), 0);
  QSignalSpy messages(&map, &BorderCheckMapController::snackbarRequested);
  map.tap(47.5, 13.3);
  spin();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0][0].toString(), u"Keine Grenzdaten geladen"_qs);
  EXPECT_EQ(messages[0][1].value<QColor>(), QColor(0xFF757575u));
  EXPECT_FALSE(map.hasMarker());
}

TEST_F(BorderMapTest, APointInAHoleIsNotHomeAndEachTapMovesTheOneMarker) {
  // The border has to be in place before start, which loads the rings.
  geodata::AustrianBorder::use(squareWithAHole());
  BorderCheckMapController map(steppingClock({12999us, 0ns, 1234us}));
  map.start();
  spin();
  EXPECT_FALSE(map.loading());
  EXPECT_EQ(map.ringCount(), 1);  // the hole is not drawn
  QSignalSpy messages(&map, &BorderCheckMapController::snackbarRequested);

  map.tap(47.5, 13.5);  // inside the square, in its hole
  spin();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0][0].toString(), QString::fromUtf8("Ned dahoam ❌ (12ms)"));
  EXPECT_EQ(messages[0][1].value<QColor>(), BorderCheckMapController::kOutside);
  EXPECT_EQ(messages[0][2].toInt(), 3000);
  EXPECT_TRUE(map.hasMarker());
  EXPECT_FALSE(map.markerInside());

  map.tap(46.5, 11);
  spin();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[1][0].toString(), QString::fromUtf8("Dahoam ✅ (1.234ms)"));
  EXPECT_EQ(messages[1][1].value<QColor>(), BorderCheckMapController::kInside);
  EXPECT_TRUE(map.markerInside());
  EXPECT_DOUBLE_EQ(map.markerLatitude(), 46.5);
  EXPECT_DOUBLE_EQ(map.markerLongitude(), 11);
}

TEST_F(BorderMapTest, ATapBeforeTheBorderHasLoadedStillAnswers) {
  auto border = std::make_shared<SlowBorder>();
  geodata::AustrianBorder::use(border);
  BorderCheckMapController map;
  map.start();
  map.tap(46.5, 11);
  spin();
  // Both start and the tap are now waiting for the border, and the rounds of the event loop have
  // not finished either.
  EXPECT_TRUE(map.loading());
  // Attached after the tap but before the release, so the one message counted is the answer that
  // the release sets free.
  QSignalSpy messages(&map, &BorderCheckMapController::snackbarRequested);
  emit border->release.released();
  spin();
  EXPECT_FALSE(map.loading());
  EXPECT_EQ(map.ringCount(), 1);
  ASSERT_EQ(messages.size(), 1);
  // This map runs on its default clock, so the time in the text is not predictable. The capital D
  // at the start also rules out "Ned dahoam".
  EXPECT_TRUE(messages[0][0].toString().startsWith(u"Dahoam"_qs));
}

TEST(DebugPagesTest, TheThreeToolsInTheirOrder) {
  DebugPages pages;
  QAbstractItemModelTester tester(&pages, QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(pages.rowCount(), 3);
  EXPECT_EQ(pages.titleAt(0), u"Österreich Grenze"_qs);
  EXPECT_EQ(pages.viewAt(1), u"GateDebugScreen"_qs);
  EXPECT_EQ(pages.titleAt(2), u"L17 Erledigt"_qs);
  // One row past the end gives an empty title instead of failing.
  EXPECT_EQ(pages.titleAt(3), QString());
}

TEST(BarrierGateTest, AScannedCodeEndsInItsResultsDialog) {
  BarrierGate gate;
  QSignalSpy finished(&gate, &BarrierGate::finished);
  gate.openBarrier(u"Android GUID: 0b1c KeyCode: AB-12"_qs);
  gate.openBarrier(u"Android GUID: 0b1c"_qs);
  // The first result may already be there when the wait starts, and then the wait could time out
  // for nothing; the size check covers that. The loop below ends with two results or after a wait
  // without a signal.
  ASSERT_TRUE(finished.wait(2000) || finished.size() > 0);
  while (finished.size() < 2 && finished.wait(2000)) {}
  ASSERT_EQ(finished.size(), 2);
  EXPECT_EQ(finished[0][0].toInt(), 3);  // deviceNotFound, in call order
  EXPECT_EQ(finished[0][1].toString(), u"Gerät nicht gefunden"_qs);
  EXPECT_EQ(finished[0][3].toString(), u"assets/banner/banner_34_gate_device_not_found.webp"_qs);
  EXPECT_EQ(finished[1][0].toInt(), 2);  // invalidPayload
  EXPECT_EQ(finished[1][1].toString(), u"Ungültiger Code"_qs);
}

