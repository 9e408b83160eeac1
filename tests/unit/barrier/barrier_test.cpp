/*
 * Checks how a key code is read out of a QR text and how BarrierOpener hands payloads to a device
 * one at a time. Parsing runs over a table of texts; opening goes through the device installed
 * with the static useDevice. SuspendingDevice holds an opening until a signal is emitted, so the
 * concurrency test alternates between emitting it and letting the event loop run the waiting
 * coroutines.
 */
#include "barrier_opener.h"
#include "barrier_qr_payload.h"
#include "run_task.h"

#include "release_signal.h"

#include <QCoroSignal>
#include <QObject>

#include <gtest/gtest.h>

#include <vector>

using namespace morvik;

namespace {

struct PayloadCase {
  const char* name;
  const char* text;
  std::optional<QString> keyCode;
};

class PayloadTest : public ::testing::TestWithParam<PayloadCase> {};

// A barrier that answers only when the test lets it, and notes how many openings it holds at once.
class SuspendingDevice : public BarrierDevice {
 public:
  QCoro::Task<BarrierResult> open(BarrierQrPayload payload) override {
    ++running;
    maxRunning = std::max(maxRunning, running);
    entered.push_back(*payload.keyCode);
    // One emission resumes each opening that waits here, and running is raised before the wait, so
    // two openings let in together would show as maxRunning 2.
    co_await qCoro(&release, &test::ReleaseSignal::released);
    --running;
    co_return payload.keyCode == u"A"_qs ? BarrierResult::opened : BarrierResult::openFailed;
  }

  test::ReleaseSignal release;
  int running = 0;
  int maxRunning = 0;
  std::vector<QString> entered;
};

class BarrierOpenerTest : public ::testing::Test {
 protected:
  // useDevice is static, so a test's device would stay installed for the tests that follow.
  void TearDown() override { BarrierOpener::useDevice(std::make_shared<NoBarrierDevice>()); }
};

void spin() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The task runs at once up to its first suspension and goes on after the caller drops it. The key
// code is taken by value to live in the coroutine frame, while ended must outlive the last
// opening.
QCoro::Task<> openInto(QString keyCode, std::vector<std::pair<QString, BarrierResult>>* ended) {
  const BarrierResult result = co_await BarrierOpener::open(BarrierQrPayload{keyCode});
  ended->emplace_back(keyCode, result);
}

}  // namespace

TEST_P(PayloadTest, TheFirstKeyCodeAnywhereInTheText) {
  const BarrierQrPayload payload = BarrierQrPayload::parse(QString::fromUtf8(GetParam().text));
  EXPECT_EQ(payload.keyCode, GetParam().keyCode);
  EXPECT_EQ(payload.isValid(), GetParam().keyCode.has_value());
}

// The label may directly follow another letter and needs no blank after it; the code ends at the
// first character that cannot belong to it, so "xKeyCode:Z9.rest" gives Z9.
INSTANTIATE_TEST_SUITE_P(
    Texts, PayloadTest,
    ::testing::Values(
        PayloadCase{"withBlank", "Android GUID: 4f2a-77\nKeyCode: AB-12\niOS GUID: x_1:2", u"AB-12"_qs},
        PayloadCase{"blanksOnly", "Android GUID: 4f2a KeyCode:    ", std::nullopt},
        PayloadCase{"hashAfterLabel", "Android GUID: 4f2a KeyCode: #AB", std::nullopt},
        PayloadCase{"twoCodes", "KeyCode:first_1 KeyCode: second", u"first_1"_qs},
        PayloadCase{"guidOnly", "Android GUID: 0b1c-22aa", std::nullopt},
        PayloadCase{"labelIsCaseSensitive", "keycode: AB-12", std::nullopt},
        PayloadCase{"endsAtOtherCharacters", "xKeyCode:Z9.rest", u"Z9"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarrierOpenerTest, OnThisPlatformAValidCodeFindsNoDeviceAndAnInvalidOneIsRefused) {
  EXPECT_EQ(test::runTask(BarrierOpener::open(BarrierQrPayload::parse(u"KeyCode: AB-12"_qs))),
            BarrierResult::deviceNotFound);
  EXPECT_EQ(test::runTask(BarrierOpener::open(BarrierQrPayload::parse(u"Android GUID: 1"_qs))),
            BarrierResult::invalidPayload);
  // Here the optional holds a value, but an empty one, which is refused like a missing code.
  EXPECT_EQ(test::runTask(BarrierOpener::open(BarrierQrPayload{u""_qs})), BarrierResult::invalidPayload);
}

TEST_F(BarrierOpenerTest, ConcurrentOpeningsRunOneAfterTheOtherAndEndInCallOrder) {
  auto device = std::make_shared<SuspendingDevice>();
  BarrierOpener::useDevice(device);
  std::vector<std::pair<QString, BarrierResult>> ended;
  openInto(u"A"_qs, &ended);
  openInto(u"B"_qs, &ended);
  openInto(u"C"_qs, &ended);
  spin();
  EXPECT_EQ(device->entered, std::vector<QString>{u"A"_qs});  // the others wait for the lock

  // An emission reaches only an opening that already waits for it. spin() lets the next one in
  // before the following emission, which would otherwise be lost.
  for (int opening = 0; opening < 3; ++opening) {
    emit device->release.released();
    spin();
  }
  ASSERT_EQ(ended.size(), 3u);
  EXPECT_EQ(ended[0], std::make_pair(u"A"_qs, BarrierResult::opened));
  EXPECT_EQ(ended[1], std::make_pair(u"B"_qs, BarrierResult::openFailed));
  EXPECT_EQ(ended[2], std::make_pair(u"C"_qs, BarrierResult::openFailed));
  EXPECT_EQ(device->entered, (std::vector<QString>{u"A"_qs, u"B"_qs, u"C"_qs}));
  EXPECT_EQ(device->maxRunning, 1);

  // Free again: the next opening runs at once.
  openInto(u"D"_qs, &ended);
  spin();
  EXPECT_EQ(device->running, 1);
  emit device->release.released();
  spin();
  EXPECT_EQ(ended.size(), 4u);
}

