/*
 * Checks that the texts of a question are fetched as speech once and then played on request. The
 * controller posts through the fake services and plays through a fake player that answers at once,
 * so the tests can check the outcome straight after playTts() without running an event loop.
 */
#include "question_screen_fixture.h"

#include "reading_aloud_controller.h"

namespace morvik::test {
namespace {

class FakeAudioPlayer : public AudioPlayer {
 public:
  // Records the call and returns the configured length without waiting; the end of playback is
  // signalled when a test calls finish().
  QCoro::Task<std::optional<qint64>> play(QUrl address, double rate) override {
    played.push_back({address, rate});
    co_return length;
  }
  void stop() override { ++stops; }
  void finish() { emit completed(); }

  std::vector<std::pair<QUrl, double>> played;
  std::optional<qint64> length = 3000;
  int stops = 0;
};

class ReadingAloudTest : public QuestionScreenTest {
 protected:
  std::unique_ptr<ReadingAloudController> reader(QStringList texts) {
    auto player = std::make_unique<FakeAudioPlayer>();
    // The raw pointer is taken before the player moves into the controller, which then owns it, so
    // audio must not be used once that controller is gone.
    audio = player.get();
    auto controller = std::make_unique<ReadingAloudController>(services, std::move(player));
    controller->setTexts(std::move(texts));
    return controller;
  }
  FakeAudioPlayer* audio = nullptr;
};

TEST_F(ReadingAloudTest, OneRequestThenEveryPressPlays) {
  // Addresses match the texts by position. A occurs twice, and the first match wins: /media/a.wav
  // plays, not the address given for the fourth text.
  services.ttsUrls = {QStringLiteral("/media/q.wav"), QStringLiteral("/media/a.wav"), QStringLiteral("  "),
                      QStringLiteral("http://elsewhere/c.wav")};
  auto controller = reader({QStringLiteral("Q"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
  controller->setRate(1.5);
  controller->playTts(QStringLiteral("A"));
  const auto posts = services.sent("POST tts");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["values"], nlohmann::ordered_json::parse(R"(["Q", "A", "B", "A"])"));
  ASSERT_EQ(audio->played.size(), 1u);
  EXPECT_EQ(audio->played[0].first, QUrl(QStringLiteral("http://127.0.0.1:1/media/a.wav")));
  EXPECT_EQ(audio->played[0].second, 1.5);
  EXPECT_EQ(controller->playingText(), u"A");
  EXPECT_EQ(controller->playingDuration(), 2000);  // 3000 ms at 1.5

  controller->playTts(QStringLiteral("B"));  // a blank address plays nothing
  EXPECT_EQ(audio->played.size(), 1u);
  controller->playTts(QStringLiteral("unknown"));
  EXPECT_EQ(audio->played.size(), 1u);
  controller->playTts(QStringLiteral("Q"));
  EXPECT_EQ(audio->played.size(), 2u);
  EXPECT_EQ(services.sent("POST tts").size(), 1u);

  audio->finish();
  EXPECT_TRUE(controller->playingText().isEmpty());
  controller->playTts(QStringLiteral("Q"));
  controller->stop();
  EXPECT_TRUE(controller->playingText().isEmpty());
  EXPECT_GE(audio->stops, 1);
}

TEST_F(ReadingAloudTest, AFailedRequestMayBeRetried) {
  services.failTts = true;
  auto controller = reader({QStringLiteral("Q")});
  controller->playTts(QStringLiteral("Q"));
  EXPECT_FALSE(controller->loading());
  EXPECT_TRUE(audio->played.empty());
  EXPECT_EQ(services.events.back(), "failure no speech");
  services.failTts = false;
  services.ttsUrls = {QStringLiteral("/media/q.wav")};
  // The failed request does not count as the one fetch, so this press posts again, which makes two
  // posts in total.
  controller->playTts(QStringLiteral("Q"));
  EXPECT_EQ(audio->played.size(), 1u);
  EXPECT_EQ(services.sent("POST tts").size(), 2u);
}

}  // namespace
}  // namespace morvik::test
