#pragma once
// The leaving-Austria alarm's sound, "assets/beeps.wav".

#include <QCoroTask>
#include <QUrl>

#include <memory>

namespace morvik {

class AudioPlayback;

class AlarmPlayer {
 public:
  virtual ~AlarmPlayer() = default;
  // Settles once the sound has been asked to play.
  virtual QCoro::Task<> playBeeps() = 0;
};

// Through the media library's playback, loaded on the first play; silent (with a log line) when
// it cannot be loaded.
class AudioAlarmPlayer : public AlarmPlayer {
 public:
  static constexpr char kSound[] = "assets/beeps.wav";

  explicit AudioAlarmPlayer(QUrl sound);
  ~AudioAlarmPlayer() override;
  QCoro::Task<> playBeeps() override;

 private:
  QUrl sound_;
  std::unique_ptr<AudioPlayback> playback_;
};

}  // namespace morvik
