#pragma once
// One libmpv player and its picture, owned by the video page and released with it. The picture
// is drawn by mpv's software renderer, which works under every Qt Quick back-end. While it
// plays, the screen is kept awake.

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

struct mpv_handle;
struct mpv_render_context;

namespace morvik {

struct MpvLibrary;

class MpvVideoItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
  Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
  Q_PROPERTY(bool frameShown READ frameShown NOTIFY stateChanged)
  Q_PROPERTY(double position READ position NOTIFY positionChanged)
  Q_PROPERTY(double duration READ duration NOTIFY stateChanged)
  Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY stateChanged)

 public:
  explicit MpvVideoItem(QQuickItem* parent = nullptr);
  ~MpvVideoItem() override;

  QUrl source() const { return source_; }
  void setSource(const QUrl& source);
  bool playing() const { return playing_; }
  bool failed() const { return failed_; }
  bool frameShown() const { return frameShown_; }
  double position() const { return position_; }
  double duration() const { return duration_; }
  double volume() const { return volume_; }
  void setVolume(double volume);

  Q_INVOKABLE void play();
  Q_INVOKABLE void pause();
  Q_INVOKABLE void seek(double seconds);

  void paint(QPainter* painter) override;

 signals:
  void sourceChanged();
  void stateChanged();
  void positionChanged();

 private:
  void start();
  void processEvents();
  void fail(const QString& why);
  void setPaused(bool paused);

  const MpvLibrary* mpv_ = nullptr;
  mpv_handle* handle_ = nullptr;
  mpv_render_context* render_ = nullptr;
  QUrl source_;
  QImage frame_;
  bool playing_ = false;
  bool failed_ = false;
  bool frameShown_ = false;
  double position_ = 0;
  double duration_ = 0;
  double volume_ = 100;
};

}  // namespace morvik
