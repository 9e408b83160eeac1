#pragma once
// Audio playback through QMediaPlayer with an audio output.

#include "audio_playback.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>

namespace morvik {

// A QObject so that a playback awaited while it is destroyed can tell.
class MultimediaAudioPlayback final : public QObject, public AudioPlayback {
 public:
  MultimediaAudioPlayback();
  QCoro::Task<std::optional<qint64>> play(QUrl address, double rate) override;
  void stop() override;
  void setCompletedHandler(std::function<void()> completed) override;

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
  std::function<void()> completed_;
};

}  // namespace morvik
