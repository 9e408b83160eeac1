// The exam computer's channel against a loopback WebSocket server, with the reconnect wait
// under the test's control.

#include "exam_computer_socket.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <nlohmann/json.hpp>

namespace morvik::test {
namespace {

using net::ExamComputerSocket;
using nlohmann::json;

// Takes the place of the real wait before a reconnect. start() notes the delay and keeps the
// callback without running it, so a non-null pending tells a test that the socket wants to
// reconnect, and fire() lets it do so at once.
class FakeReconnectTimer : public net::ReconnectTimer {
 public:
  void start(std::chrono::seconds delay, std::function<void()> run) override {
    delays->push_back(int(delay.count()));
    pending = std::move(run);
  }
  void fire() {
    // pending is emptied before the callback runs, because a reconnect that fails may call start()
    // again from inside run(). Clearing it afterwards would throw away that next callback.
    auto run = std::exchange(pending, nullptr);
    ASSERT_TRUE(run);
    run();
  }
  std::shared_ptr<std::vector<int>> delays = std::make_shared<std::vector<int>>();
  std::function<void()> pending;
};

class ExamSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system choose a free port, which serverUrl() reads back, so runs side by
    // side do not collide.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      QWebSocket* peer = server.nextPendingConnection();
      peers.push_back(peer);
      QObject::connect(peer, &QWebSocket::textMessageReceived, [this](const QString& frame) { received << frame; });
    });
    auto fake = std::make_unique<FakeReconnectTimer>();
    // The raw pointer is taken before ownership moves into the socket. It must not be used once
    // the socket is reset.
    timer = fake.get();
    socket = std::make_unique<ExamComputerSocket>(std::move(fake));
  }

  void TearDown() override {
    // The client goes first, while its peers still exist. The peers are then deleted before the
    // server that is their parent, and the last call carries out deleteLater() requests that no
    // event loop would reach any more.
    socket.reset();
    for (QWebSocket* peer : peers) delete peer;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QUrl serverUrl() const { return QUrl(u"ws://127.0.0.1:%1/ws/exam-computer"_qs.arg(server.serverPort())); }
  // count is the total since the test began, because received is never emptied: after
  // connectAndAuthenticate() the next frame is number 3.
  bool waitForFrames(int count) {
    return QTest::qWaitFor([&] { return received.size() >= count; }, 5000);
  }
  // Two frames are due: one sent by the opening of the channel, one by the explicit
  // authenticate(), which is called before the connection can be up.
  void connectAndAuthenticate() {
    socket->enable(serverUrl(), u"station-token"_qs);
    socket->authenticate();
    ASSERT_TRUE(waitForFrames(2));
  }
  QWebSocket* peer() const { return peers.back(); }

  QWebSocketServer server{u"exam"_qs, QWebSocketServer::NonSecureMode};
  std::vector<QWebSocket*> peers;
  QStringList received;
  FakeReconnectTimer* timer = nullptr;
  std::unique_ptr<ExamComputerSocket> socket;
};

TEST(ExamSocketAddress, OnlyTheSchemeOfTheRestBaseChanges) {
  const struct {
    QString base;
    QString channel;
  } rows[] = {
      {u"https://api.example.at/v1"_qs, u"wss://api.example.at/v1/ws/exam-computer"_qs},
      {u"http://127.0.0.1:8080"_qs, u"ws://127.0.0.1:8080/ws/exam-computer"_qs},
      {u"https://httpbin.example.at/"_qs, u"wss://httpbin.example.at/ws/exam-computer"_qs},
  };
  // The third row has "http" in its host name as well, which must stay as it is, and its trailing
  // slash must not lead to a double one.
  for (const auto& row : rows) EXPECT_EQ(ExamComputerSocket::channelUrl(row.base).toString(), row.channel);
}

TEST_F(ExamSocketTest, AuthenticatesOnOpenAndWhenAsked) {
  connectAndAuthenticate();
  const QString authenticate = uR"({"type":"authenticate","payload":{"token":"station-token"}})"_qs;
  EXPECT_EQ(received, QStringList({authenticate, authenticate}));

  // A second enable keeps the open channel and sends the new token over it.
  socket->enable(serverUrl(), u"new-token"_qs);
  socket->authenticate();
  ASSERT_TRUE(waitForFrames(3));
  EXPECT_EQ(peers.size(), 1u);
  EXPECT_EQ(received.back(), uR"({"type":"authenticate","payload":{"token":"new-token"}})"_qs);
}

TEST_F(ExamSocketTest, AnswersPingsWithATextIdAndDropsWhatItCannotRead) {
  connectAndAuthenticate();
  QSignalSpy refreshes(socket.get(), &ExamComputerSocket::refreshRequested);
  // A hostile frame nesting 100 000 levels deep is dropped like any unreadable one.
  const QString deep = QString(100000, u'[') + QString(100000, u']');
  // Only the refresh frame and the last ping are valid. Pings whose id is a number or absent get
  // no pong. Text frames arrive in order, so the pong for "7" also shows that the frames before it
  // were handled. "deep" stands for the nested string built above.
  for (const char* frame :
       {R"({"type":"ping","payload":{"requestID":7}})", R"({"type":"ping","payload":{}})", R"({"type":"ping"})",
        R"([1,2])", "no json", R"({"type":5})", R"({"type":"surprise"})", R"({"type":"refresh-learning-sessions"})",
        "deep", R"({"type":"ping","payload":{"requestID":"7"}})"})
    peer()->sendTextMessage(qstrcmp(frame, "deep") == 0 ? deep : QString::fromUtf8(frame));
  peer()->sendBinaryMessage(R"({"type":"ping","payload":{"requestID":"8"}})");
  ASSERT_TRUE(waitForFrames(3));
  // The binary ping was sent after the one answered, so a wrong pong for "8" could still be on its
  // way.
  QTest::qWait(100);
  EXPECT_EQ(received.mid(2), QStringList{uR"({"type":"pong","payload":{"requestID":"7"}})"_qs});
  EXPECT_EQ(refreshes.size(), 1);
}

TEST_F(ExamSocketTest, ARefusedServerIsRetriedWithGrowingDelays) {
  // Read before close(), since a server that no longer listens reports port 0.
  const QUrl refused = serverUrl();
  server.close();
  socket->enable(refused, u"station-token"_qs);
  // enable() leads to the first refusal and the delay 1. Each of the seven fire() calls adds one
  // more refusal and delay, which makes eight entries, the last three held at 30.
  for (int attempt = 0; attempt < 7; ++attempt) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer->pending != nullptr; }, 5000)) << attempt;
    timer->fire();
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return timer->pending != nullptr; }, 5000));
  EXPECT_EQ(*timer->delays, (std::vector<int>{1, 3, 5, 10, 20, 30, 30, 30}));
}

TEST_F(ExamSocketTest, OnlyAConfirmedAuthenticationRestartsTheDelays) {
  connectAndAuthenticate();
  // Refused token: the channel closes and one reconnect waits.
  peer()->sendTextMessage(uR"({"type":"authentication_failed"})"_qs);
  ASSERT_TRUE(QTest::qWaitFor([&] { return timer->pending != nullptr; }, 5000));
  timer->fire();
  ASSERT_TRUE(QTest::qWaitFor([&] { return peers.size() == 2; }, 5000));
  peer()->sendTextMessage(uR"({"type":"authentication_failed"})"_qs);
  ASSERT_TRUE(QTest::qWaitFor([&] { return timer->pending != nullptr; }, 5000));
  timer->fire();
  ASSERT_TRUE(QTest::qWaitFor([&] { return peers.size() == 3; }, 5000));
  // The second connection did open, yet the delay went on from 1 to 3: an open channel alone does
  // not restart the series.
  EXPECT_EQ(*timer->delays, (std::vector<int>{1, 3}));

  peer()->sendTextMessage(uR"({"type":"authenticated"})"_qs);
  QTest::qWait(50);
  peer()->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return timer->pending != nullptr; }, 5000));
  // After "authenticated" the next delay is 1 again; without the restart it would be 5.
  EXPECT_EQ(*timer->delays, (std::vector<int>{1, 3, 1}));
}

TEST_F(ExamSocketTest, SendingNeedsAChannelAndAToken) {
  try {
    // Neither token nor channel exists here, and the error names the token, so that is checked
    // first. sendMessage() below gets by without a token and fails on the connection.
    socket->authenticate();
    FAIL();
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "WebSocket token is null");
  }
  try {
    socket->sendMessage(u"pong"_qs, json::object());
    FAIL();
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Connection not established");
  }
}

}  // namespace
}  // namespace morvik::test
