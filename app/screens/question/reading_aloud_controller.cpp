/*
 * Plays the recording of a question's or answer's text. The first press fetches the addresses for
 * all of texts_ in one request and keeps them in urls_; text and address are matched by position,
 * so the texts must be set before that press and stay as they are. play() is a coroutine that can
 * outlive the controller, so it checks self after each wait.
 */
#include "reading_aloud_controller.h"

#include "utils/networking/api_endpoint.h"

namespace morvik {

// The page's player is made at its first recording: most pages are never read aloud.
ReadingAloudController::ReadingAloudController(QObject* parent)
    : ReadingAloudController(appQuestionScreenServices(), nullptr, parent) {}

ReadingAloudController::ReadingAloudController(QuestionScreenServices& services, std::unique_ptr<AudioPlayer> player,
                                               QObject* parent)
    : QObject(parent), services_(services) {
  if (player) setPlayer(std::move(player));
}

ReadingAloudController::~ReadingAloudController() {
  if (!player_) return;
  // Disconnected before stopping, so nothing the player emits meanwhile can run the handler on an
  // object being destroyed.
  disconnect(player_.get(), nullptr, this, nullptr);
  player_->stop();
}

void ReadingAloudController::setPlayer(std::unique_ptr<AudioPlayer> player) {
  player_ = std::move(player);
  connect(player_.get(), &AudioPlayer::completed, this, [this] { setPlaying({}, std::nullopt); });
}

AudioPlayer& ReadingAloudController::player() {
  if (!player_) setPlayer(createAudioPlayer());
  return *player_;
}

void ReadingAloudController::playTts(const QString& text) { play(this, text); }

void ReadingAloudController::stop() {
  if (player_) player_->stop();
  setPlaying({}, std::nullopt);
}

void ReadingAloudController::setPlaying(QString text, std::optional<qint64> duration) {
  playingText_ = std::move(text);
  playingDuration_ = duration;
  emit playingChanged();
}

QUrl ReadingAloudController::resolved(const QString& address) const {
  return QUrl(net::absoluteUrl(services_.apiBase(), address));
}

QCoro::Task<> ReadingAloudController::play(QPointer<ReadingAloudController> self, QString text) {
  if (!self->urls_) {
    // A press during the request is dropped, not queued.
    if (self->loading_) co_return;
    self->loading_ = true;
    emit self->loadingChanged();
    // Taken before the wait, so a failure can be reported even when the controller has gone.
    QuestionScreenServices& services = self->services_;
    TextToSpeechPost request;
    request.values = self->texts_;
    try {
      TextToSpeechPost answer = co_await services.textToSpeech(std::move(request));
      if (!self) co_return;
      self->urls_ = answer.values;
    } catch (const std::exception& failure) {
      services.reportFailure(failure);
      if (!self) co_return;
    }
    // A failed request may be tried again by a later press.
    self->loading_ = false;
    emit self->loadingChanged();
  }
  const qsizetype position = self->texts_.indexOf(text);
  if (position < 0 || !self->urls_ || position >= self->urls_->size()) co_return;
  const QString address = self->urls_->at(position).trimmed();
  if (address.isEmpty()) co_return;
  self->setPlaying(text, std::nullopt);
  const double rate = self->rate_ > 0 ? self->rate_ : 1.0;
  const std::optional<qint64> length = co_await self->player().play(self->resolved(address), rate);
  // After a stop or a press on another text, a late length must not bring the old ring back.
  if (!self || self->playingText_ != text) co_return;
  // A recording of 6,000 ms at rate 1.5 lasts 4,000 ms.
  self->setPlaying(text, qint64(double(length.value_or(0)) / rate));
}

}  // namespace morvik

#include "moc_reading_aloud_controller.cpp"
