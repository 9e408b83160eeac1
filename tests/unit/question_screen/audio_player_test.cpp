#include "audio_player.h"
#include "run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace morvik::test {
namespace {

// The real player, on the sample back-end's recording: it reports its length once playing, and
// its end, with no audio device needed.
TEST(MediaAudioPlayer, PlaysTheSampleSpeechToItsEnd) {
  std::unique_ptr<AudioPlayer> player = createAudioPlayer();
  QSignalSpy completed(player.get(), &AudioPlayer::completed);
  const std::optional<qint64> length =
      runTask(player->play(QUrl::fromLocalFile(QStringLiteral(FIXTURES_DIR "/media/speech.wav")), 2.0),
              std::chrono::seconds(20));
  ASSERT_TRUE(length);
  EXPECT_GT(*length, 0);
  EXPECT_TRUE(completed.size() > 0 || completed.wait(20000));
}

}  // namespace
}  // namespace morvik::test
