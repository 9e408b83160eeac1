#pragma once
// Plays one audio address at a time for reading aloud; a fake stands in for it in tests.

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <functional>

#include <memory>
#include <optional>

namespace morvik {

class AudioPlayer : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // Replaces what plays; settles once playing has started, with the length in milliseconds when
  // known.
  virtual QCoro::Task<std::optional<qint64>> play(QUrl address, double rate) = 0;
  virtual void stop() = 0;

 signals:
  // A playback reached its end.
  void completed();
};

// QMediaPlayer with an audio output; tests put their own factory in place.
std::unique_ptr<AudioPlayer> createAudioPlayer();
void setAudioPlayerFactory(std::function<std::unique_ptr<AudioPlayer>()> factory);

}  // namespace morvik
