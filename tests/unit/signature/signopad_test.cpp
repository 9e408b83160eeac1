#include "run_task.h"
#include "signature_pad_stand_in.h"
#include "signopad.h"

#include <QImage>
#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::net;
using namespace std::chrono_literals;
using morvik::test::runTask;

namespace {

const QString kFixtures = QStringLiteral(MORVIK_SIGNATURE_PAD_FIXTURES);

SignopadSettings trustingTestAuthority(QUrl address) {
  return {std::move(address), QSslCertificate::fromPath(test::SignaturePadStandIn::caFile(kFixtures))};
}

class SignopadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(pad.start(), 0); }

  // Connected, pads searched and the reply in.
  void connectAndSearch() {
    // Counted from the present size, since a test may call this several times on the same pad and
    // the log keeps growing.
    const qsizetype before = pad.log().size();
    client.connect();
    client.searchForPads();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pad.log().size() == before + 1; }, 5000));
    QTest::qWait(50);
  }
  // Stops once the channel is closed, so that no pause outlives the test.
  void waitClosed() { ASSERT_TRUE(QTest::qWaitFor([this] { return !client.connected(); }, 8000)); }

  test::SignaturePadStandIn pad{kFixtures};
  // The address is read when the lambda is called, not when the client is built, because the port
  // is not known until SetUp has started the pad.
  Signopad client{[this] { return trustingTestAuthority(pad.url()); }};
};

TEST(SignopadAddressTest, OnlySecureLoopbackAddresses) {
  EXPECT_EQ(signopadAddress(kDefaultSignopadAddress), QUrl("wss://127.0.0.1:49494"));
  EXPECT_TRUE(signopadAddress("wss://localhost:5000"));
  EXPECT_TRUE(signopadAddress("wss://[::1]:49494"));
  // Both conditions must hold: plain ws is refused even on loopback, and wss is refused for any
  // host outside it, a private network address included.
  EXPECT_FALSE(signopadAddress("ws://127.0.0.1:49494"));
  EXPECT_FALSE(signopadAddress("wss://pad.example.com:49494"));
  EXPECT_FALSE(signopadAddress("wss://10.0.0.2:49494"));
  EXPECT_FALSE(signopadAddress(""));
}

TEST_F(SignopadTest, RequestsGoOutCompactInTheServicesKeyOrder) {
  connectAndSearch();
  client.openPad();
  client.startSignature(u"Unterschrift von Lena Gruber"_qs);
  client.retrySignature();
  client.getImage();
  // Search, open, start, retry and image make five. Waiting for them keeps the cancel from
  // overtaking requests that are still on their way.
  ASSERT_TRUE(QTest::qWaitFor([this] { return pad.log().size() == 5; }, 5000));
  client.cancelSignature();
  waitClosed();
  // Compared as text, so key order, spacing and types count: the pad index is the number 0, while
  // the encryption flag is the text "FALSE".
  const QStringList expected = {
      R"({"TOKEN_TYPE":"TOKEN_TYPE_REQUEST","TOKEN_CMD":"TOKEN_CMD_SEARCH_FOR_PADS","TOKEN_PARAM_PAD_SUBSET":"HID"})",
      R"({"TOKEN_TYPE":"TOKEN_TYPE_REQUEST","TOKEN_CMD":"TOKEN_CMD_OPEN_PAD","TOKEN_PARAM_PAD_INDEX":0})",
      R"({"TOKEN_TYPE":"TOKEN_TYPE_REQUEST","TOKEN_CMD":"TOKEN_CMD_SIGNATURE_START","TOKEN_PARAM_PAD_ENCRYPTION":"FALSE",)"
      R"("TOKEN_PARAM_FIELD_NAME":"Unterschrift","TOKEN_PARAM_CUSTOM_TEXT":"Unterschrift von Lena Gruber"})",
      R"({"TOKEN_TYPE":"TOKEN_TYPE_REQUEST","TOKEN_CMD":"TOKEN_CMD_SIGNATURE_RETRY"})",
      R"({"TOKEN_TYPE":"TOKEN_TYPE_REQUEST","TOKEN_CMD":"TOKEN_CMD_SIGNATURE_IMAGE","TOKEN_PARAM_FILE_TYPE":1,"TOKEN_PARAM_PEN_WIDTH":5})",
      R"({"TOKEN_TYPE":"TOKEN_TYPE_REQUEST","TOKEN_CMD":"TOKEN_CMD_SIGNATURE_CANCEL"})",
      R"({"TOKEN_TYPE":"TOKEN_TYPE_REQUEST","TOKEN_CMD":"TOKEN_CMD_CLOSE_PAD","TOKEN_PARAM_PAD_INDEX":0})"};
  ASSERT_TRUE(QTest::qWaitFor([this] { return pad.log().size() == 7; }, 3000)) << pad.log().join('\n').toStdString();
  EXPECT_EQ(pad.log(), expected);
}

TEST_F(SignopadTest, PadsConnectedOnlyForAValueThatNamesPads) {
  struct Case {
    const char* name;
    // No value leaves the key out of the reply, which is a different case from a key holding JSON
    // null.
    std::optional<QJsonValue> value;
    bool connected;
  };
  const Case cases[] = {{"one pad", QJsonValue(QJsonArray{QJsonObject{{"type", "HID"}}}), true},
                        {"a count", QJsonValue(1), true},
                        {"a count as text", QJsonValue("2"), true},
                        {"true", QJsonValue(true), true},
                        {"no key", std::nullopt, false},
                        {"null", QJsonValue(QJsonValue::Null), false},
                        {"zero", QJsonValue(0), false},
                        {"zero as text", QJsonValue("0"), false},
                        {"empty text", QJsonValue(""), false},
                        {"empty list", QJsonValue(QJsonArray{}), false},
                        {"false", QJsonValue(false), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pad.setConnectedPads(c.value);
    const qsizetype before = pad.log().size();
    // After the first case the channel is still open and this call keeps it. Each reply must
    // therefore replace the answer before it: "no key" follows four cases with pads and has to
    // turn the result back to false.
    client.connect();
    client.searchForPads();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pad.log().size() == before + 1; }, 5000));
    QTest::qWait(30);
    EXPECT_EQ(client.padsConnected(), c.connected);
  }
  runTask(client.closePad());
  EXPECT_FALSE(client.padsConnected());
}

TEST_F(SignopadTest, PointsAreShiftedToTheDialogAndAZeroGeometryIsIgnored) {
  // Before any geometry: the placeholders, which shift nothing.
  connectAndSearch();
  pad.sendPoint({10, 30});
  ASSERT_TRUE(QTest::qWaitFor([this] { return client.paintedPoints().size() == 1; }, 3000));
  EXPECT_EQ(client.paintedPoints().front(), QPointF(10, 30));

  // A 640 x 200 dialog at the bottom of a 480 high display: y 280 is the dialog's top.
  pad.setGeometry({u"640"_qs, u"0"_qs, u"480"_qs, u"640"_qs, u"480"_qs});
  client.openPad();
  ASSERT_TRUE(QTest::qWaitFor([this] { return client.xResolution() == 640; }, 3000));
  EXPECT_EQ(client.dialogWidth(), 640);
  EXPECT_EQ(client.dialogHeight(), 120);  // the zero was ignored
  client.startSignature(u"x"_qs);
  // Starting a signature drops the earlier points at once, without waiting for the pad.
  EXPECT_TRUE(client.paintedPoints().isEmpty());
  pad.setGeometry({u"640"_qs, u"200"_qs, u"480"_qs, u"640"_qs, u"480"_qs});
  client.openPad();
  ASSERT_TRUE(QTest::qWaitFor([this] { return client.dialogHeight() == 200; }, 3000));
  pad.sendPoint({100, 300});
  // Neither a point given as an object nor text that is not JSON may add a point or close the
  // channel. The valid point sent after them shows that reading goes on.
  pad.sendRaw(R"({"TOKEN_TYPE":"TOKEN_TYPE_SEND","TOKEN_CMD":"TOKEN_CMD_SIGNATURE_POINT","TOKEN_PARAM_POINT":{"x":5,"y":6}})");
  pad.sendRaw(u"not json"_qs);
  pad.sendPoint({120, 480});
  ASSERT_TRUE(QTest::qWaitFor([this] { return client.paintedPoints().size() == 2; }, 3000));
  // With the dialog's top at 480 - 200 = 280, y 300 becomes 20 and y 480 becomes 200; x stays as
  // it is.
  EXPECT_EQ(client.paintedPoints(), (QList<QPointF>{{100, 20}, {120, 200}}));
  EXPECT_TRUE(client.connected());

  // The pad's retry empties the points.
  pad.pressButton(u"TOKEN_CMD_SIGNATURE_RETRY"_qs);
  ASSERT_TRUE(QTest::qWaitFor([this] { return client.paintedPoints().isEmpty(); }, 3000));
  runTask(client.closePad());
}

TEST_F(SignopadTest, ConfirmWaitsForTheImageOrReportsItMissing) {
  struct Case {
    const char* name;
    std::optional<std::chrono::milliseconds> delay;
    bool image;
  };
  const Case cases[] = {{"quick", 50ms, true}, {"slow", 800ms, true}, {"never", std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pad.setImageDelay(c.delay);
    // Each pass needs a new connection, because the confirm and the closePad() at the end of the
    // pass before have closed the channel.
    connectAndSearch();
    client.startSignature(u"x"_qs);
    pad.sendPoint({10, 300});
    pad.sendPoint({20, 305});
    int missing = 0;
    const auto connection = QObject::connect(&client, &Signopad::imageMissing, [&] { ++missing; });
    // In the "never" case the client has to give up on the image by itself; the 8 seconds are the
    // test's own limit around that.
    runTask(client.confirmSignature(), 8s);
    // The counter lives for one pass, so a connection left in place would write to a dead variable
    // in the next pass.
    QObject::disconnect(connection);
    EXPECT_FALSE(client.connected());
    EXPECT_EQ(client.hasImage(), c.image);
    EXPECT_EQ(missing, c.image ? 0 : 1);
    if (c.image) {
      EXPECT_EQ(client.imageData(), pad.imagePng());
    }
    // A new signing starts without the last one's image.
    client.connect();
    // The image is still there after the confirm has closed the channel, as checked above, so
    // connecting and starting anew has to discard it.
    client.startSignature(u"y"_qs);
    EXPECT_FALSE(client.hasImage());
    runTask(client.closePad());
  }
}

TEST_F(SignopadTest, ThePadsConfirmButtonConfirmsToo) {
  connectAndSearch();
  client.startSignature(u"x"_qs);
  pad.sendPoint({10, 300});
  // Nothing here calls confirmSignature(). The press on the pad must make the client send its own
  // confirm request, fetch the image and close the channel.
  pad.pressButton(u"TOKEN_CMD_SIGNATURE_CONFIRM"_qs);
  waitClosed();
  EXPECT_TRUE(client.hasImage());
  EXPECT_TRUE(pad.log().contains(R"({"TOKEN_TYPE":"TOKEN_TYPE_REQUEST","TOKEN_CMD":"TOKEN_CMD_SIGNATURE_CONFIRM"})"));
}

TEST_F(SignopadTest, ASecondConnectKeepsTheChannelAndItsState) {
  connectAndSearch();
  pad.sendPoint({1, 2});
  ASSERT_TRUE(QTest::qWaitFor([this] { return client.paintedPoints().size() == 1; }, 3000));
  client.connect();
  EXPECT_EQ(client.paintedPoints().size(), 1);
  QTest::qWait(50);
  EXPECT_EQ(pad.openConnections(), 1);
  // The service going away closes the channel.
  pad.closeAll();
  waitClosed();
  EXPECT_FALSE(client.padsConnected());
}

TEST(SignopadFailureTest, NoServiceOrAnUntrustedCertificateLeavesItClosed) {
  // Nothing listens on the port of a server that has stopped.
  quint16 freePort = 0;
  {
    // Listening without a port number lets the system pick a free one, and the end of the block
    // releases it again.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    freePort = probe.serverPort();
  }
  Signopad noService{[freePort] { return trustingTestAuthority(QUrl(u"wss://127.0.0.1:%1"_qs.arg(freePort))); }};
  noService.connect();
  // connected() is true as soon as connect() has been called, before any handshake. It turns false
  // once the attempt has failed, which is what the waits here look for.
  EXPECT_TRUE(noService.connected());
  noService.searchForPads();  // queued, never sent
  ASSERT_TRUE(QTest::qWaitFor([&] { return !noService.connected(); }, 5000));
  EXPECT_FALSE(noService.padsConnected());

  test::SignaturePadStandIn untrusted{kFixtures, test::SignaturePadStandIn::Certificate::Untrusted};
  ASSERT_NE(untrusted.start(), 0);
  Signopad client{[&] { return trustingTestAuthority(untrusted.url()); }};
  client.connect();
  client.searchForPads();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client.connected(); }, 5000));
  // The search was queued before the handshake failed, and an empty log shows that it did not go
  // out over the refused connection.
  EXPECT_TRUE(untrusted.log().isEmpty());

  // Without the test authority the trusted leaf is refused as well: no exception of its own.
  test::SignaturePadStandIn trusted{kFixtures};
  ASSERT_NE(trusted.start(), 0);
  Signopad systemTrustOnly{[&] { return SignopadSettings{trusted.url(), {}}; }};
  systemTrustOnly.connect();
  systemTrustOnly.searchForPads();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !systemTrustOnly.connected(); }, 5000));
  EXPECT_TRUE(trusted.log().isEmpty());
}

// HTTP header names are case-insensitive, so an ordinary WebSocket server would accept any
// spelling and hide it. A bare TLS server collects the request as raw bytes instead.
TEST(SignopadHandshakeTest, HeaderNamesKeepTheirUsualCase) {
  QSslServer server;
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  QFile leaf(kFixtures + u"/signature_pad/leaf.pem"_qs), key(kFixtures + u"/signature_pad/leaf.key"_qs);
  ASSERT_TRUE(leaf.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
  tls.setLocalCertificate(QSslCertificate(leaf.readAll()));
  tls.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
  server.setSslConfiguration(tls);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  QByteArray request;
  QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    // The header may arrive in several pieces, so they are joined until the blank line that ends
    // it is found.
    QObject::connect(socket, &QIODevice::readyRead, [&request, socket] { request += socket->readAll(); });
  });
  Signopad client{[&] { return trustingTestAuthority(QUrl(u"wss://127.0.0.1:%1"_qs.arg(server.serverPort()))); }};
  client.connect();
  ASSERT_TRUE(QTest::qWaitFor([&] { return request.contains("\r\n\r\n"); }, 5000));
  // The leading line break ties the match to the start of a header line, and contains() compares
  // the case exactly. The server sends no answer, so the handshake stays unfinished.
  EXPECT_TRUE(request.contains("\r\nSec-WebSocket-Key: ")) << request.toStdString();
  EXPECT_TRUE(request.contains("\r\nSec-WebSocket-Version: 13")) << request.toStdString();
  EXPECT_TRUE(request.contains("\r\nUpgrade: websocket")) << request.toStdString();
}

}  // namespace
