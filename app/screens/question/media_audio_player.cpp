/*
 * Creates audio players through a replaceable factory. By default the factory wraps a playback of
 * the media library, or yields a silent player when there is no such library.
 */
#include "audio_player.h"

#include "media/media_api.h"

namespace morvik {
namespace {

class MediaAudioPlayer : public AudioPlayer {
 public:
  explicit MediaAudioPlayer(std::unique_ptr<AudioPlayback> playback) : playback_(std::move(playback)) {
    // The handler captures this object, which owns the playback that holds it.
    playback_->setCompletedHandler([this] { emit completed(); });
  }

  QCoro::Task<std::optional<qint64>> play(QUrl address, double rate) override {
    return playback_->play(std::move(address), rate);
  }
  void stop() override { playback_->stop(); }

 private:
  std::unique_ptr<AudioPlayback> playback_;
};

// Without the media library nothing plays: each playback ends as it starts.
class SilentAudioPlayer : public AudioPlayer {
 public:
  // A QCoro task runs at once, so completed() fires before play() returns; connect to it
  // beforehand.
  QCoro::Task<std::optional<qint64>> play(QUrl, double) override {
    emit completed();
    co_return std::nullopt;
  }
  void stop() override {}
};

std::function<std::unique_ptr<AudioPlayer>()>& factory() {
  static std::function<std::unique_ptr<AudioPlayer>()> make = []() -> std::unique_ptr<AudioPlayer> {
    // The library is looked up anew for each player, not once for the process.
    if (const MediaApi* media = mediaApi()) return std::make_unique<MediaAudioPlayer>(media->makeAudioPlayback());
    return std::make_unique<SilentAudioPlayer>();
  };
  return make;
}

}  // namespace

std::unique_ptr<AudioPlayer> createAudioPlayer() { return factory()(); }
// Affects only players created afterwards.
void setAudioPlayerFactory(std::function<std::unique_ptr<AudioPlayer>()> make) { factory() = std::move(make); }

}  // namespace morvik
