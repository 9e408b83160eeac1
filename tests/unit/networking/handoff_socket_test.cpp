/*
 * Runs a HandoffSocket against a real QWebSocketServer on the loopback address and checks the
 * greeting, the frames handed on, the reconnect delays and the shutdown. Signal handlers of the
 * fixture collect the server's ends of the connections, the texts they receive and the messages
 * the socket passes on, and the tests wait for these containers to fill while the event loop runs.
 * Reconnect delays are not waited out: they queue in a virtual clock, and the test runs each one
 * by hand. The address derivation and the frame parser are tested first, without a connection.
 */
#include "handoff_address.h"
#include "handoff_socket.h"
#include "run_task.h"
#include "utils/config/app_version.h"

#include <QHostAddress>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace morvik;
using namespace morvik::net;
using namespace std::chrono_literals;

namespace {

// Delayed calls wait here until the test lets them run.
struct VirtualClock {
  // Kept in the order of scheduling, not sorted by delay.
  std::deque<std::pair<std::chrono::milliseconds, std::function<void()>>> due;
  // The scheduler holds a pointer to this clock, so the clock must stay in place for as long as
  // the socket may schedule.
  ReconnectRule::Scheduler scheduler() {
    return [this](std::chrono::milliseconds delay, std::function<void()> call) { due.emplace_back(delay, std::move(call)); };
  }
  // Needs a non-empty queue, so tests wait for an entry first. The entry is moved out and popped
  // before the call, which may itself queue the next delay; afterwards the queue holds just what
  // is still pending.
  std::chrono::milliseconds runNext() {
    auto [delay, call] = std::move(due.front());
    due.pop_front();
    call();
    return delay;
  }
};

class HandoffSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      // One signal may stand for several waiting connections, so the queue is drained.
      while (auto* peer = server.nextPendingConnection()) {
        peers.emplace_back(peer);
        QObject::connect(peer, &QWebSocket::textMessageReceived, [this](const QString& text) { received << text; });
      }
    });
    QObject::connect(&socket, &HandoffSocket::messageReceived,
                     [this](const WebsocketMessage& message) { messages.push_back(message); });
  }
  // Disabled while the whole fixture is alive: messages is declared after socket and would be gone
  // before it. Some tests have disabled the socket already, so a second disable has to be
  // harmless.
  void TearDown() override { test::runTask(socket.disable()); }

  QUrl address() const { return QUrl(u"ws://127.0.0.1:%1/ws/auth/handoff"_qs.arg(server.serverPort())); }
  // Connected and greeted by the client.
  QWebSocket* connectPeer() {
    socket.enable(address());
    // A text can only come from a peer's handler, so once one has arrived peers is not empty and
    // back() is valid. Null means that no greeting came within five seconds.
    if (!QTest::qWaitFor([this] { return !received.isEmpty(); }, 5000)) return nullptr;
    return peers.back().get();
  }

  QWebSocketServer server{u"handoff"_qs, QWebSocketServer::NonSecureMode};
  // The server is the Qt parent of these sockets. Declared after it, they are destroyed first and
  // detach from it, so none is deleted twice.
  std::vector<std::unique_ptr<QWebSocket>> peers;
  QStringList received;
  // Must precede socket, whose initialiser takes the scheduler from it.
  VirtualClock clock;
  HandoffSocket socket{clock.scheduler()};
  std::vector<WebsocketMessage> messages;
};

}  // namespace

TEST(HandoffAddressTest, ChangesOnlyTheSchemeAndAppendsTheChannelPath) {
  // The httpbin row has "http" in its host and its path, which a plain text replacement would
  // damage. Unencrypted http is accepted in the loopback rows and refused for a remote host.
  const struct {
    const char* base;
    const char* address;  // empty: refused
  } cases[] = {
      {"https://api.example.at", "wss://api.example.at/ws/auth/handoff"},
      {"https://api.example.at/", "wss://api.example.at/ws/auth/handoff"},
      {"https://api.example.at:8443/v1/", "wss://api.example.at:8443/v1/ws/auth/handoff"},
      {"https://httpbin.example.at/http/", "wss://httpbin.example.at/http/ws/auth/handoff"},
      {"http://127.0.0.1:8080/", "ws://127.0.0.1:8080/ws/auth/handoff"},
      {"http://localhost/api", "ws://localhost/api/ws/auth/handoff"},
      {"http://[::1]:81/", "ws://[::1]:81/ws/auth/handoff"},
      {"http://api.example.at/", ""},
      {"ftp://api.example.at/", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    const auto address = handoffChannelAddress(QUrl(QString::fromUtf8(c.base)));
    // A refusal becomes a null QString, which compares equal to the empty string in the table.
    EXPECT_EQ(address ? address->toString() : QString(), QString::fromUtf8(c.address));
  }
}

TEST(WebsocketMessageTest, ReadsTypeAndPayloadAndRejectsMalformedFrames) {
  const auto message = WebsocketMessage::fromFrame(uR"({"type":"hello","payload":{"token":"t"}})"_qs);
  EXPECT_EQ(message.type, u"hello");
  EXPECT_EQ(message.payload.dump(), R"({"token":"t"})");
  // A missing payload and a null one both read as an empty object, so readers need not tell them
  // apart.
  EXPECT_EQ(WebsocketMessage::fromFrame(uR"({"type":"clear_login_preview"})"_qs).payload.dump(), "{}");
  EXPECT_EQ(WebsocketMessage::fromFrame(uR"({"type":"x","payload":null})"_qs).payload.dump(), "{}");
  // Taken unchecked: the reader of each type judges it.
  EXPECT_EQ(WebsocketMessage::fromFrame(uR"({"type":"x","payload":[1]})"_qs).payload.dump(), "[1]");
  // Forty nested arrays are valid JSON, and an array payload is accepted above, so this frame is
  // refused for its depth.
  const QString deep = QString(40, u'[') + QString(40, u']');
  for (const QString& bad : {u"not json"_qs, u"[1,2]"_qs, uR"({"payload":{}})"_qs, uR"({"type":7})"_qs,
                             uR"({"type":"x","payload":)"_qs + deep + u"}"_qs}) {
    SCOPED_TRACE(bad.left(40).toStdString());
    EXPECT_THROW(WebsocketMessage::fromFrame(bad), std::runtime_error);
  }
}

TEST_F(HandoffSocketTest, GreetsTheServerOnceConnected) {
  ASSERT_NE(connectPeer(), nullptr);
  const auto hello = nlohmann::ordered_json::parse(received.front().toStdString());
  // ordered_json compares objects in key order, so type must come before payload and device before
  // app_version.
  EXPECT_EQ(hello, (nlohmann::ordered_json{{"type", "hello"},
                                           {"payload", {{"device", "Desktop"}, {"app_version", getAppVersion().toStdString()}}}}));
}

TEST_F(HandoffSocketTest, HandsOnWellFormedFramesAndDropsTheRest) {
  QWebSocket* peer = connectPeer();
  ASSERT_NE(peer, nullptr);
  peer->sendTextMessage(u"not json"_qs);
  peer->sendTextMessage(uR"({"payload":{}})"_qs);
  // The same text would be well formed as a text frame; it is dropped for being binary.
  peer->sendBinaryMessage(R"({"type":"hello","payload":{}})");
  // The padding alone has the size of the limit, so with the JSON around it the frame is over.
  peer->sendTextMessage(uR"({"type":"login_preview","payload":{"pad":")"_qs + QString(HandoffSocket::kMaxFrameBytes, u'x') +
                        u"\"}}"_qs);
  // Sent last on purpose: frames arrive in order, so once this one is handed on the four before it
  // have been dealt with.
  peer->sendTextMessage(uR"({"type":"login_preview","payload":{"firstname":"Mia"}})"_qs);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.empty(); }, 5000));
  // Leaves time for a surplus message to show up before the count is checked.
  QTest::qWait(50);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].type, u"login_preview");
  EXPECT_EQ(messages[0].payload.dump(), R"({"firstname":"Mia"})");
}

TEST_F(HandoffSocketTest, SendingWithoutAChannelFails) {
  try {
    socket.sendMessage({{"device", "Desktop"}});
    FAIL() << "sent without a channel";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Connection not established");
  }
}

TEST_F(HandoffSocketTest, BacksOffWhileTheServerIsGoneAndStartsOverAfterItsHello) {
  QWebSocket* peer = connectPeer();
  ASSERT_NE(peer, nullptr);
  // Kept so that the server can come back at the address the socket was enabled with.
  const quint16 port = server.serverPort();
  // Closing the server only stops it listening; the open connection has to be closed separately.
  server.close();
  peer->close();
  std::vector<long> delays;
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !clock.due.empty(); }, 5000)) << "attempt " << i;
    EXPECT_TRUE(socket.reconnecting());
    // Running the entry makes an attempt at the closed port; its failure queues the next delay,
    // which the following round waits for. The seventh round shows that the delay stays at 30
    // seconds.
    delays.push_back(long(std::chrono::duration_cast<std::chrono::seconds>(clock.runNext()).count()));
  }
  EXPECT_EQ(delays, (std::vector<long>{1, 3, 5, 10, 20, 30, 30}));

  // Back again: the next connection is greeted by the server, and the count starts over.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !clock.due.empty(); }, 5000));
  // The eighth delay is already queued. The server must listen before it is run, and received
  // still holds the first greeting, which would end the wait below too early.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
  received.clear();
  clock.runNext();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !received.isEmpty(); }, 5000));
  peers.back()->sendTextMessage(uR"({"type":"hello","payload":{"token":"t2"}})"_qs);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.empty(); }, 5000));
  // The server's hello resets the count, so the next loss waits 1 second again instead of 30.
  EXPECT_EQ(socket.attempts(), 0);
  peers.back()->close();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !clock.due.empty(); }, 5000));
  EXPECT_EQ(clock.due.front().first, 1s);
}

TEST_F(HandoffSocketTest, APendingReconnectDoesNothingOnceDisabled) {
  QWebSocket* peer = connectPeer();
  ASSERT_NE(peer, nullptr);
  peer->close();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !clock.due.empty(); }, 5000));
  // The clock cannot cancel, so the queued call outlives disable() and has to notice by itself
  // that the socket is off.
  test::runTask(socket.disable());
  const size_t connections = peers.size();
  clock.runNext();
  // Gives a wrongly opened connection time to reach the server and be counted.
  QTest::qWait(100);
  EXPECT_EQ(peers.size(), connections);
  EXPECT_FALSE(socket.reconnecting());
  EXPECT_THROW(socket.sendMessage({}), std::runtime_error);
}

TEST_F(HandoffSocketTest, DisablingClosesTheConnectionAtTheServer) {
  QWebSocket* peer = connectPeer();
  ASSERT_NE(peer, nullptr);
  bool closed = false;
  // Connected before disable(), or the signal could be missed.
  QObject::connect(peer, &QWebSocket::disconnected, [&] { closed = true; });
  test::runTask(socket.disable());
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
  // A close requested by this side must not schedule a reconnect.
  EXPECT_TRUE(clock.due.empty());
}
