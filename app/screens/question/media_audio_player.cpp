#include "audio_player.h"

#include <QAudioOutput>
#include <QCoroSignal>
#include <QMediaPlayer>
#include <QPointer>

#include <functional>

namespace morvik {
namespace {

class MediaAudioPlayer : public AudioPlayer {
 public:
  MediaAudioPlayer() {
    player_.setAudioOutput(&output_);
    connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::EndOfMedia) emit completed();
    });
  }

  QCoro::Task<std::optional<qint64>> play(QUrl address, double rate) override {
    QPointer<MediaAudioPlayer> self = this;
    player_.stop();
    player_.setPlaybackRate(rate);
    player_.setSource(address);
    player_.play();
    while (self && player_.playbackState() != QMediaPlayer::PlayingState && player_.error() == QMediaPlayer::NoError &&
           player_.mediaStatus() != QMediaPlayer::EndOfMedia)
      co_await qCoro(&player_, &QMediaPlayer::playbackStateChanged);
    if (!self) co_return std::nullopt;
    if (player_.duration() <= 0 && player_.mediaStatus() != QMediaPlayer::EndOfMedia)
      co_await qCoro(&player_, &QMediaPlayer::durationChanged, std::chrono::milliseconds(500));
    if (!self || player_.duration() <= 0) co_return std::nullopt;
    co_return player_.duration();
  }

  void stop() override { player_.stop(); }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};

std::function<std::unique_ptr<AudioPlayer>()>& factory() {
  static std::function<std::unique_ptr<AudioPlayer>()> make = [] { return std::make_unique<MediaAudioPlayer>(); };
  return make;
}

}  // namespace

std::unique_ptr<AudioPlayer> createAudioPlayer() { return factory()(); }
void setAudioPlayerFactory(std::function<std::unique_ptr<AudioPlayer>()> make) { factory() = std::move(make); }

}  // namespace morvik
