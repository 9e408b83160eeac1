// The sample back-end's exam-computer side: linking codes, and the channel as the station's
// own socket meets it.

#include "exam_computer_peer.h"
#include "sample_backend_fixture.h"

#include "utils/networking/exam_socket/exam_computer_socket.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using namespace morvik;
using namespace morvik::test;

namespace {

// The token the fixture answers for linking code TS1-4821. The linking test compares with it and
// the channel tests authenticate with it, so it has to change together with the fixture.
const QString kToken = u"sample-exam-computer-token-2b71"_qs;

class SampleExamChannelTest : public SampleBackendTest {
 protected:
  // An ASSERT that fails in the base SetUp returns from that function alone, so the peer is still
  // added afterwards.
  void SetUp() override {
    SampleBackendTest::SetUp();
    peer = addSampleExamComputer(backend, fixturesDir().path());
  }

  QUrl channelUrl() const {
    QString base = backend.baseUrl().toString();
    // The base URL ends in a slash, which is cut off before the channel path is built from it.
    base.chop(1);
    return net::ExamComputerSocket::channelUrl(base);
  }

  bool logged(const QString& line) const { return peer->log().contains(line); }

  ExamComputerPeer* peer = nullptr;
};

TEST_F(SampleBackendTest, OnlyTheFixtureLinkingCodeGetsTheStationToken) {
  const Answer known = fetch("POST", u"/v2/exam-computer/token?connectionCode=TS1-4821"_qs);
  EXPECT_EQ(known.status, 200);
  EXPECT_EQ(QJsonDocument::fromJson(known.body).object().value(u"token").toString(), kToken);
  // One digit off, the right code in lower case, and no query at all: the code has to match
  // exactly.
  for (const QString& query : {u"?connectionCode=TS1-4822"_qs, u"?connectionCode=ts1-4821"_qs, QString()}) {
    SCOPED_TRACE(query.toStdString());
    EXPECT_EQ(fetch("POST", u"/v2/exam-computer/token"_qs + query).status, 404);
  }
}

TEST_F(SampleExamChannelTest, TheStationAuthenticatesAndAnswersThePingWithItsId) {
  net::ExamComputerSocket socket;
  socket.enable(channelUrl(), kToken);
  // qWaitFor keeps the event loop running while it polls. The test asks for no ping before this,
  // so ping-1 is one the peer sends by itself.
  ASSERT_TRUE(QTest::qWaitFor([&] { return logged(u"pong ping-1"_qs); }, 10000)) << peer->log().join(u'\n').toStdString();
  EXPECT_EQ(peer->log().first(), u"authenticated "_qs + kToken);
  EXPECT_EQ(peer->authenticatedConnections(), 1);

  // A ping later on is answered as well.
  const QString id = peer->ping();
  // Waiting for the returned id ties the pong to this very ping.
  EXPECT_TRUE(QTest::qWaitFor([&] { return logged(u"pong "_qs + id); }, 10000));
}

TEST_F(SampleExamChannelTest, AnUnknownTokenIsRefusedAndGetsNoPing) {
  // A bare web socket shows the raw messages and can present a token of the test's choosing.
  QWebSocket client;
  QStringList received;
  QObject::connect(&client, &QWebSocket::textMessageReceived, [&](const QString& text) { received << text; });
  // The message has to wait for the handshake, because nothing can be sent on a socket that is not
  // open.
  QObject::connect(&client, &QWebSocket::connected, [&] {
    client.sendTextMessage(uR"({"type":"authenticate","payload":{"token":"someone-elses-token"}})"_qs);
  });
  client.open(channelUrl());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 10000));
  EXPECT_EQ(QJsonDocument::fromJson(received.first().toUtf8()).object().value(u"type").toString(),
            u"authentication_failed");
  // That nothing more arrives cannot be polled for, so a fixed pause gives an unwanted ping the
  // time to show up.
  QTest::qWait(200);
  EXPECT_EQ(received.size(), 1);
  EXPECT_EQ(peer->log(), QStringList{u"authentication_failed someone-elses-token"_qs});
  EXPECT_EQ(peer->authenticatedConnections(), 0);
}

TEST_F(SampleExamChannelTest, EachExamStartAndFinishAsksTheStationToReloadItsExams) {
  net::ExamComputerSocket socket;
  // The spy is attached before enable, so that no early signal escapes the count.
  QSignalSpy refreshes(&socket, &net::ExamComputerSocket::refreshRequested);
  socket.enable(channelUrl(), kToken);
  ASSERT_TRUE(QTest::qWaitFor([&] { return peer->authenticatedConnections() == 1; }, 10000));

  EXPECT_EQ(fetch("PATCH", u"/v2/exam-computer/start/ls-a2e5f3c8-exam1"_qs).status, 204);
  // The exact count is reached before the finish call goes out, so the step from 1 to 2 belongs to
  // the finish.
  ASSERT_TRUE(QTest::qWaitFor([&] { return refreshes.size() == 1; }, 10000));
  EXPECT_EQ(fetch("PATCH", u"/v2/exam-computer/finish/ls-a2e5f3c8-exam1"_qs).status, 204);
  ASSERT_TRUE(QTest::qWaitFor([&] { return refreshes.size() == 2; }, 10000));
  // Other exam-computer calls change no planned exam.
  fetch("GET", u"/v2/exam-computer/open-learning-sessions"_qs);
  QTest::qWait(200);
  EXPECT_EQ(refreshes.size(), 2);
}

}  // namespace
