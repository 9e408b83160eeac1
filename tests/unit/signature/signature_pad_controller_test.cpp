// The inline pad view and the cards' pad probe against the stand-in service: a pad that goes
// away mid-signing, its return, and a page left while a confirmed signature is on its way.

#include "late_failures.h"
#include "signature_pad_controller.h"
#include "signature_pad_stand_in.h"
#include "signopad.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace morvik;
using namespace std::chrono_literals;

namespace {

const QString kPadViewFixtures = QStringLiteral(MORVIK_SIGNATURE_PAD_FIXTURES);

// Member order matters: destruction runs backwards, so the probe goes before the client it points
// to, and the client before the service whose url its lambda reads.
class SignaturePadViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A port of 0 means the service did not start; the fatal check then keeps the test body from
    // running.
    ASSERT_NE(port = service.start(), 0);
    probe.setPad(&client);
    probe.setRetryInterval(50ms);
  }
  // No pause of the client outlives it.
  void TearDown() override {
    // A confirm under way is left to close the channel by itself. Either way the wait below gives
    // the client up to 8 seconds.
    if (client.connected() && !client.confirming()) client.closePad();
    (void)QTest::qWaitFor([this] { return !client.connected(); }, 8000);
    QTest::qWait(150);
  }

  std::unique_ptr<signature::SignaturePadController> signingView() {
    auto view = std::make_unique<signature::SignaturePadController>();
    view->setPad(&client);
    return view;
  }
  bool padLogHas(const char* command) const {
    return std::any_of(service.log().begin(), service.log().end(),
                       [command](const QString& message) { return message.contains(QLatin1String(command)); });
  }

  test::SignaturePadStandIn service{kPadViewFixtures};
  quint16 port = 0;
  net::Signopad client{[this] {
    return net::SignopadSettings{service.url(), QSslCertificate::fromPath(test::SignaturePadStandIn::caFile(kPadViewFixtures))};
  }};
  signature::SignaturePadProbe probe;
};

TEST_F(SignaturePadViewTest, APadGoneMidSigningSaysSoEndsTheSigningAndIsAskedForAgain) {
  probe.search();
  ASSERT_TRUE(QTest::qWaitFor([this] { return probe.padsConnected(); }, 5000));
  auto view = signingView();
  QSignalSpy failed(view.get(), &signature::SignaturePadController::failed);
  QSignalSpy selected(view.get(), &signature::SignaturePadController::select);
  QSignalSpy signed_(view.get(), &signature::SignaturePadController::signature);
  view->start();
  // The signing must have reached the pad before the service drops, or the test would cover a
  // failed connect instead.
  ASSERT_TRUE(QTest::qWaitFor([this] { return padLogHas("TOKEN_CMD_SIGNATURE_START"); }, 5000));

  service.closeAll();
  ASSERT_TRUE(QTest::qWaitFor([&] { return selected.count() == 1; }, 5000));
  EXPECT_EQ(selected[0][0].toString(), "cancel");
  // Checked without another wait: the failure has to be out by the time the view selects "cancel".
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed[0][0].toMap()["message"], "Das Unterschriften-Pad ist nicht mehr erreichbar");
  EXPECT_EQ(signed_.count(), 0);
  EXPECT_FALSE(probe.padsConnected()) << "the cards take signatures on screen meanwhile";

  // The service still listens: the next ask finds the pads again.
  ASSERT_TRUE(QTest::qWaitFor([this] { return probe.padsConnected(); }, 5000));
}

TEST_F(SignaturePadViewTest, AServiceWithoutPadsIsNotAskedAgainWhenItCloses) {
  service.setConnectedPads(std::nullopt);
  probe.search();
  ASSERT_TRUE(QTest::qWaitFor([this] { return service.log().size() == 1; }, 5000));
  // This wait and the one after closeAll() span sixteen retry intervals of 50 ms, so a repeated
  // ask would show up in the log.
  QTest::qWait(500);
  EXPECT_FALSE(probe.padsConnected());
  service.closeAll();
  QTest::qWait(300);
  EXPECT_EQ(service.log().size(), 1) << "no pads were found, so none went away";
}

TEST_F(SignaturePadViewTest, APageLeftWhileTheConfirmedSignatureIsOnItsWayReportsItsLoss) {
  // Holds the image back long enough for the view to be destroyed between the confirm and its
  // result.
  service.setImageDelay(300ms);
  QSignalSpy late(&LateFailures::instance(), &LateFailures::failed);
  auto view = signingView();
  view->start();
  ASSERT_TRUE(QTest::qWaitFor([this] { return padLogHas("TOKEN_CMD_SIGNATURE_START"); }, 5000));
  view->confirm();
  view.reset();
  // No event loop turn lies between the reset and this check, so the loss must be reported during
  // the view's destruction.
  ASSERT_EQ(late.count(), 1);
  EXPECT_EQ(late[0][0].toMap()["message"],
            "Die Unterschrift vom Pad wurde nicht gespeichert, weil die Seite davor geschlossen wurde.");
  // The confirm still ends on the pad as it would have.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !client.connected(); }, 8000));
  // The client belongs to the fixture and not to the view, so it outlives the page and can still
  // finish the confirm and close the pad.
  EXPECT_TRUE(padLogHas("TOKEN_CMD_CLOSE_PAD"));
}

}  // namespace
