#pragma once
// Playing one audio address at a time, as the media library offers it.

#include <QCoroTask>
#include <QUrl>

#include <functional>
#include <optional>

namespace morvik {

class AudioPlayback {
 public:
  virtual ~AudioPlayback() = default;
  // Replaces what plays; settles once playing has started, with the length in milliseconds when
  // known.
  virtual QCoro::Task<std::optional<qint64>> play(QUrl address, double rate) = 0;
  virtual void stop() = 0;
  // Called each time a playback reaches its end.
  virtual void setCompletedHandler(std::function<void()> completed) = 0;
};

}  // namespace morvik
