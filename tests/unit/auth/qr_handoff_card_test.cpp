/*
 * Checks the card that shows a QR code for signing in on this device, from the code through the
 * preview of the learner to the confirmed sign-in. Connections are real: the fixture runs a local
 * WebSocket server, and the card opens the shared HandoffSocket to it. Messages, however, are
 * emitted straight from that socket object, so states can be checked right after receive() without
 * the network. The fake services record the token write and the route opening in one list, which
 * shows their order.
 */
#include "qr_handoff_card_controller.h"
#include "run_task.h"
#include "utils/formats/qr_code_codec.h"

#include <QHostAddress>
#include <QTest>
#include <QCoroTimer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

using namespace morvik;

namespace {

// Used on both sides: the card gets it through codecKey(), and the expected QR text is encoded
// with it.
const QString kKey = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!#%&()*+,-./:;<=>?[]^_{~");

// The socket belongs to the services, not to the card, so it stays when a card is destroyed and
// serves the next one.
class FakeQrHandoffServices final : public QrHandoffServices {
 public:
  net::HandoffSocket& socket() override { return channel; }
  std::optional<QUrl> channelAddress() override { return address; }
  QString codecKey() override { return kKey; }
  QCoro::Task<> setAuthToken(QString token) override {
    // Two entries surround the 20 ms write, so a route opened before the write has ended would
    // land between them.
    events << u"store "_qs + token;
    QTimer write;  // the write takes a moment
    write.setSingleShot(true);
    write.start(20);
    co_await write;
    events << u"stored"_qs;
  }
  void openStartRoute() override { events << u"start route"_qs; }

  // Reconnects wait for the test, which never lets them run.
  net::HandoffSocket channel{[](std::chrono::milliseconds, std::function<void()>) {}};
  // Without a value, the card has no address to connect to.
  std::optional<QUrl> address;
  QStringList events;
};

class QrHandoffCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No port is given, so the system picks a free one; the address below can therefore be built
    // only after listening has succeeded.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      while (auto* peer = server.nextPendingConnection()) peers.emplace_back(peer);
    });
    services.address = QUrl(u"ws://127.0.0.1:%1/ws/auth/handoff"_qs.arg(server.serverPort()));
  }
  // Runs the closing to its end while server and peers still exist.
  void TearDown() override { test::runTask(services.channel.disable()); }

  // Bypasses the server: the message reaches the card as if the socket had just parsed it.
  void receive(const char* type, const nlohmann::ordered_json& payload) {
    emit services.channel.messageReceived({QString::fromUtf8(type), payload});
  }

  QWebSocketServer server{u"handoff"_qs, QWebSocketServer::NonSecureMode};
  // Declared after server and so destroyed before it. The sockets are children of the server,
  // which would otherwise delete them first and leave these pointers dangling.
  std::vector<std::unique_ptr<QWebSocket>> peers;
  FakeQrHandoffServices services;
};

using Json = nlohmann::ordered_json;

}  // namespace

// Each row sends its messages in order and checks only the final state. A malformed preview must
// leave the code on show, and an unknown type must leave the card waiting.
TEST_F(QrHandoffCardTest, MessagesMoveTheCardBetweenItsStates) {
  const Json preview{{"firstname", "Mia"}, {"surname", "Gruber"}, {"profile_picture_url", "https://pics/mia.png"}};
  const struct {
    const char* name;
    std::vector<std::pair<const char*, Json>> messages;
    const char* state;
    const char16_t* qrText;  // the handoff codec's text of this token, or nullptr for none
    const char* firstname;
  } cases[] = {
      {"code", {{"hello", {{"token", "tok-1"}}}}, "code", u"tok-1", ""},
      {"a hello without token", {{"hello", Json::object()}}, "code", u"", ""},
      {"a hello carrying a preview", {{"hello", {{"token", "tok-1"}, {"login_preview", preview}}}}, "preview", u"tok-1", "Mia"},
      {"preview", {{"hello", {{"token", "tok-1"}}}, {"login_preview", preview}}, "preview", u"tok-1", "Mia"},
      {"cleared", {{"hello", {{"token", "tok-1"}}}, {"login_preview", preview}, {"clear_login_preview", Json::object()}}, "code", u"tok-1", ""},
      {"a new hello replaces the code", {{"hello", {{"token", "tok-1"}}}, {"hello", {{"token", "tok-2"}}}}, "code", u"tok-2", ""},
      {"a payload that is no object", {{"hello", {{"token", "tok-1"}}}, {"login_preview", Json::array({1})}}, "code", u"tok-1", ""},
      {"a payload of the wrong types", {{"hello", {{"token", "tok-1"}}}, {"login_preview", {{"firstname", 7}}}}, "code", u"tok-1", ""},
      {"an unknown type", {{"bye", Json::object()}}, "waiting", nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one row; its destruction closes the channel, so the next row's card starts again
    // from "waiting".
    QrHandoffCardController card(services);
    card.componentComplete();
    for (const auto& [type, payload] : c.messages) receive(type, payload);
    EXPECT_EQ(card.state(), QString::fromUtf8(c.state));
    // Built with the same codec instead of a fixed text, so this checks which token is shown and
    // not how the codec writes it.
    EXPECT_EQ(card.qrText(), c.qrText ? QrCodeCodec::handoff(kKey).encode(QString::fromUtf16(c.qrText)) : QString());
    EXPECT_EQ(card.firstname(), QString::fromUtf8(c.firstname));
    if (card.state() == u"preview") {
      EXPECT_EQ(card.pictureUrl(), u"https://pics/mia.png");
    }
  }
}

TEST_F(QrHandoffCardTest, AConfirmationStoresTheTokenBeforeOpeningTheStartRoute) {
  QrHandoffCardController card(services);
  card.componentComplete();
  receive("hello", {{"token", "tok-1"}});
  // Neither of these two confirmations may store anything, open the route or move the card away
  // from the code.
  receive("login_confirmed", {{"auth_token", ""}});
  receive("login_confirmed", Json::object());
  EXPECT_TRUE(services.events.isEmpty());
  EXPECT_EQ(card.state(), u"code");

  receive("login_confirmed", {{"auth_token", "api-token"}});
  // The start route is the third entry and comes only after the delayed write, so the loop has to
  // run until then.
  ASSERT_TRUE(QTest::qWaitFor([this] { return services.events.size() == 3; }, 5000));
  EXPECT_EQ(services.events, (QStringList{u"store api-token"_qs, u"stored"_qs, u"start route"_qs}));
}

TEST_F(QrHandoffCardTest, CancellingOpensANewConnectionAndLeavingClosesIt) {
  auto card = std::make_unique<QrHandoffCardController>(services);
  card->componentComplete();
  // Waits for a real connection, because peers[0] is needed below to see it closed.
  ASSERT_TRUE(QTest::qWaitFor([this] { return peers.size() == 1; }, 5000));
  receive("hello", {{"token", "tok-1"}});
  receive("login_preview", {{"firstname", "Mia"}, {"surname", "Gruber"}});
  bool firstClosed = false;
  QObject::connect(peers[0].get(), &QWebSocket::disconnected, [&] { firstClosed = true; });

  card->cancel();
  // Checked without a turn of the loop: token and preview are dropped inside cancel(), before the
  // new connection exists.
  EXPECT_EQ(card->state(), u"waiting");
  // The old connection's end and the new one's arrival may be noticed in either order, so both are
  // awaited together.
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstClosed && peers.size() == 2; }, 5000));
  EXPECT_TRUE(services.channel.enabled());

  bool secondClosed = false;
  QObject::connect(peers[1].get(), &QWebSocket::disconnected, [&] { secondClosed = true; });
  card.reset();
  // The channel is switched off during the card's destruction, while the peer learns of it only
  // once the loop runs.
  EXPECT_FALSE(services.channel.enabled());
  EXPECT_TRUE(QTest::qWaitFor([&] { return secondClosed; }, 5000));
  receive("hello", {{"token", "late"}});  // nobody listens any more
}

TEST_F(QrHandoffCardTest, WithoutATrustworthyAddressNothingOpens) {
  // Takes back the address that SetUp() provided.
  services.address.reset();
  QrHandoffCardController card(services);
  card.componentComplete();
  // A connection that must not happen cannot be waited for, so the loop gets 100 ms in which one
  // would show up.
  QTest::qWait(100);
  EXPECT_TRUE(peers.empty());
  EXPECT_EQ(card.state(), u"waiting");
}
