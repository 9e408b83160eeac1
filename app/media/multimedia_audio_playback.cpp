/*
 * Drives a single QMediaPlayer, with play() as a coroutine that waits on the player's signals. A
 * new play() stops the current source before it loads the next.
 */
#include "multimedia_audio_playback.h"

#include <QCoroSignal>
#include <QPointer>

namespace morvik {

MultimediaAudioPlayback::MultimediaAudioPlayback() {
  player_.setAudioOutput(&output_);
  connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia && completed_) completed_();
  });
}

QCoro::Task<std::optional<qint64>> MultimediaAudioPlayback::play(QUrl address, double rate) {
  // The object may be destroyed during a wait, so self is checked before any member is touched
  // again.
  QPointer<MultimediaAudioPlayback> self = this;
  player_.stop();
  player_.setPlaybackRate(rate);
  player_.setSource(address);
  player_.play();
  // Other state changes can arrive first, so the state is tested again after each one. An error or
  // an already reached end also stops the waiting.
  while (self && player_.playbackState() != QMediaPlayer::PlayingState && player_.error() == QMediaPlayer::NoError &&
         player_.mediaStatus() != QMediaPlayer::EndOfMedia)
    co_await qCoro(&player_, &QMediaPlayer::playbackStateChanged);
  if (!self) co_return std::nullopt;
  // The length may become known only after playing starts, so it gets up to 500 ms more.
  if (player_.duration() <= 0 && player_.mediaStatus() != QMediaPlayer::EndOfMedia)
    co_await qCoro(&player_, &QMediaPlayer::durationChanged, std::chrono::milliseconds(500));
  if (!self || player_.duration() <= 0) co_return std::nullopt;
  co_return player_.duration();
}

void MultimediaAudioPlayback::stop() { player_.stop(); }

void MultimediaAudioPlayback::setCompletedHandler(std::function<void()> completed) { completed_ = std::move(completed); }

}  // namespace morvik
