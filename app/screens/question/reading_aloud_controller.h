#pragma once
// Reading a question aloud: one request turns the question's texts into audio addresses at the
// first press; a press plays its text's recording at the chosen speed, and the button of the
// text playing shows its ring for the recording's length.

#include "audio_player.h"
#include "question_screen_services.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace morvik {

class ReadingAloudController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // The question text, then every answer's text in the order shown.
  Q_PROPERTY(QStringList texts MEMBER texts_)
  Q_PROPERTY(double rate MEMBER rate_)
  Q_PROPERTY(QString playingText READ playingText NOTIFY playingChanged)
  // The recording's length at the chosen speed in milliseconds; -1 while not known.
  Q_PROPERTY(qint64 playingDuration READ playingDuration NOTIFY playingChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

 public:
  explicit ReadingAloudController(QObject* parent = nullptr);
  ReadingAloudController(QuestionScreenServices& services, std::unique_ptr<AudioPlayer> player,
                         QObject* parent = nullptr);
  ~ReadingAloudController() override;

  void setTexts(QStringList texts) { texts_ = std::move(texts); }
  void setRate(double rate) { rate_ = rate; }
  QString playingText() const { return playingText_; }
  qint64 playingDuration() const { return playingDuration_.value_or(-1); }
  bool loading() const { return loading_; }
  const std::optional<QStringList>& urls() const { return urls_; }

  Q_INVOKABLE void playTts(const QString& text);
  Q_INVOKABLE void stop();

 signals:
  void playingChanged();
  void loadingChanged();

 private:
  static QCoro::Task<> play(QPointer<ReadingAloudController> self, QString text);
  QUrl resolved(const QString& address) const;
  void setPlaying(QString text, std::optional<qint64> duration);
  void setPlayer(std::unique_ptr<AudioPlayer> player);
  AudioPlayer& player();

  QuestionScreenServices& services_;
  std::unique_ptr<AudioPlayer> player_;
  QStringList texts_;
  double rate_ = 1.0;
  std::optional<QStringList> urls_;
  bool loading_ = false;
  QString playingText_;
  std::optional<qint64> playingDuration_;
};

}  // namespace morvik
