#include "alarm_player.h"

#include "media/media_api.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAlarm, "morvik.logbook.alarm", QtInfoMsg)

namespace morvik {

AudioAlarmPlayer::AudioAlarmPlayer(QUrl sound) : sound_(std::move(sound)) {}

AudioAlarmPlayer::~AudioAlarmPlayer() = default;

QCoro::Task<> AudioAlarmPlayer::playBeeps() {
  // The media library loads on the first alarm, not at start.
  if (!playback_) {
    if (const MediaApi* media = mediaApi()) playback_ = media->makeAudioPlayback();
  }
  if (!playback_) {
    qCWarning(lcAlarm) << "No audio playback: the alarm stays silent";
    co_return;
  }
  co_await playback_->play(sound_, 1.0);
}

}  // namespace morvik
