/*
 * Drives the scanner controller with a fake camera that delivers generated QR frames, from opening
 * the camera to the ticket it hands on. componentComplete() starts the opening; once scanning() is
 * true, ticks take pictures, which are decoded and checked against the expected host. The camera
 * is moved into the controller, so the tests observe it through pointers to their own variables,
 * declared before the scanner so that they outlive it. Most waits turn the event loop, because
 * opening, pictures and decoding finish asynchronously.
 */
#include "qr_code_scanner_controller.h"
#include "qr_test_tools.h"

#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace morvik;
using namespace std::chrono_literals;

namespace {

// The code sits exactly in the middle of the 640 x 480 frame, since the decoder looks only at the
// central part.
QImage frameWithCode(const QString& text) { return test::frameWithCode({640, 480}, text, {320, 240}, 6); }

// Named cameras showing generated frames; or none, one that never gets ready, one that fails.
struct FakeCamera final : CameraService {
  // Never does not hang: open() throws CameraTimeout, which is how a camera that never gets ready
  // shows itself to the controller.
  enum class Opening { Ready, Never, Fails };

  QStringList names{u"Integrated Webcam"_qs};
  Opening opening = Opening::Ready;
  QImage frame;
  // These three may stay null, and then nothing is recorded.
  int* opened = nullptr;
  int* pictures = nullptr;
  bool* closed = nullptr;

  QStringList cameraNames() override { return names; }
  QCoro::Task<> open(int index, std::chrono::milliseconds) override {
    // Noted before the throws below, so a failed opening also leaves its index.
    if (opened) *opened = index;
    if (opening == Opening::Fails) throw CameraException(u"busy"_qs, u"in use elsewhere"_qs);
    if (opening == Opening::Never) throw CameraTimeout();
    co_return;
  }
  QSize previewSize() const override { return frame.size(); }
  void setVideoOutput(QObject*) override {}
  QCoro::Task<CameraPicture> takePicture() override {
    // Counts pictures asked for, not pictures delivered.
    if (pictures) ++*pictures;
    QTimer shutter;  // a picture takes a moment
    shutter.setSingleShot(true);
    shutter.start(10);
    co_await shutter;
    co_return CameraPicture(frame);
  }
  void close() override {
    if (closed) *closed = true;
  }
};

const QString kHost = u"nuvra.example.at"_qs;
const QString kScannedLink = u"https://nuvra.example.at/dl?c=MURB7K2Q94XTL3NA"_qs;

}  // namespace

TEST(QrCodeScannerTest, HandsOnTheTicketOfACentredLinkOnceAndStops) {
  auto camera = std::make_unique<FakeCamera>();
  camera->frame = frameWithCode(kScannedLink);
  int pictures = 0;
  camera->pictures = &pictures;
  QrCodeScannerController scanner(std::move(camera), kHost);
  QSignalSpy accepted(&scanner, &QrCodeScannerController::accepted);
  scanner.componentComplete();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scanner.scanning(); }, 2000));
  EXPECT_EQ(scanner.previewSize(), QSize(640, 480));
  // wait() sees only a signal emitted after it starts, so nothing that turns the event loop for
  // long should come between the scanning check and here.
  ASSERT_TRUE(accepted.wait(5000));
  // The value of the link's c parameter is handed on, not the link.
  EXPECT_EQ(accepted.front().front().toString(), u"MURB7K2Q94XTL3NA");
  const int taken = pictures;
  // Two tick periods are long enough for a timer that still runs to ask for another picture.
  QTest::qWait(int(QrCodeScannerController::kTick.count()) * 2);
  EXPECT_EQ(pictures, taken);  // the timer stopped with the first accepted code
  // Fed in directly, past camera and timer: the second acceptance must be refused by handle() as
  // well.
  scanner.handle(kScannedLink);
  EXPECT_EQ(accepted.size(), 1);
}

// No camera, a timeout and a camera error end alike: scanning() stays false and no picture is
// taken.
TEST(QrCodeScannerTest, StaysStartingWithoutAUsableCamera) {
  const struct {
    const char* name;
    QStringList names;
    FakeCamera::Opening opening;
  } cases[] = {
      {"no camera", {}, FakeCamera::Opening::Ready},
      {"never ready", {u"Webcam"_qs}, FakeCamera::Opening::Never},
      {"camera error", {u"Webcam"_qs}, FakeCamera::Opening::Fails},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto camera = std::make_unique<FakeCamera>();
    camera->names = c.names;
    camera->opening = c.opening;
    int pictures = 0;
    camera->pictures = &pictures;
    QrCodeScannerController scanner(std::move(camera), kHost);
    scanner.componentComplete();
    QTest::qWait(50);
    // Called by hand, so the result does not depend on whether the timer runs: a tick without an
    // open camera must not ask for a picture.
    scanner.tick();
    EXPECT_FALSE(scanner.scanning());
    EXPECT_EQ(pictures, 0);
  }
}

TEST(QrCodeScannerTest, OpensTheCameraChosenByName) {
  auto camera = std::make_unique<FakeCamera>();
  camera->names = {u"IR Camera"_qs, u"Virtual Cam"_qs, u"USB Webcam"_qs};
  // Starts at -1 so that "not opened" differs from opening index 0.
  int opened = -1;
  camera->opened = &opened;
  QrCodeScannerController scanner(std::move(camera), kHost);
  scanner.componentComplete();
  // The first name is infrared and the second virtual, which leaves index 2.
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened == 2; }, 2000));
}

TEST(QrCodeScannerTest, ClosingDuringADecodeCallsNothing) {
  auto camera = std::make_unique<FakeCamera>();
  camera->frame = frameWithCode(kScannedLink);
  bool closed = false;
  camera->closed = &closed;
  auto scanner = std::make_unique<QrCodeScannerController>(std::move(camera), kHost);
  int accepted = 0;
  QObject::connect(scanner.get(), &QrCodeScannerController::accepted, [&] { ++accepted; });
  scanner->componentComplete();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scanner->scanning(); }, 2000));
  // The fake shutter needs 10 ms of event loop, and reset() follows without a turn, so the picture
  // is surely unfinished when the scanner goes.
  scanner->tick();  // a picture in work
  scanner.reset();
  EXPECT_TRUE(closed);
  // Far longer than the shutter, so a late result would have had time to arrive and be counted.
  QTest::qWait(300);
  EXPECT_EQ(accepted, 0);
}
