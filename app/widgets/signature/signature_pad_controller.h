#pragma once
// The logic of the inline pad view: it starts a signing on the pad, mirrors the pen points every
// 100 ms while the channel is open, and when it closes hands over the signed image (if one came)
// and ends the selection. A channel that goes away without an image says so. A view removed in
// the middle of a signing cancels it; one removed while a confirmed signature is on its way
// reports that the signature was not kept (nobody is left to save it).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QTimer>

#include <chrono>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace morvik::net {
class Signopad;
}

namespace morvik::signature {

class SignaturePadController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString customText MEMBER customText_ NOTIFY customTextChanged)
  Q_PROPERTY(double areaWidth READ areaWidth NOTIFY areaChanged)
  Q_PROPERTY(double areaHeight READ areaHeight NOTIFY areaChanged)
  Q_PROPERTY(double xResolution READ xResolution NOTIFY areaChanged)
  Q_PROPERTY(QList<QPointF> points READ points NOTIFY pointsChanged)

 public:
  explicit SignaturePadController(QObject* parent = nullptr);
  ~SignaturePadController() override;

  double areaWidth() const { return areaWidth_; }
  double areaHeight() const { return areaHeight_; }
  double xResolution() const { return xResolution_; }
  const QList<QPointF>& points() const { return points_; }

  // Once, when the view is first shown.
  Q_INVOKABLE void start();
  Q_INVOKABLE void confirm();
  Q_INVOKABLE void cancel();
  Q_INVOKABLE void retry();

  // The pad of the process; tests give their own before start().
  void setPad(net::Signopad* pad) { pad_ = pad; }
  net::Signopad& pad() const { return *pad_; }

  // The channel of this signing is still open.
  bool signing() const;
  void mirrorPoints();
  void takeArea();
  void finish();

 signals:
  void customTextChanged();
  void areaChanged();
  void pointsChanged();
  // The signed image of this view's signing.
  void signature(const QByteArray& bytes);
  // "cancel": the signing is over.
  void select(const QString& signerId);
  // For DialogExtension.handle.
  void failed(const QVariantMap& failure);

 private:
  net::Signopad* pad_;
  QString customText_;
  double areaWidth_ = 320;
  double areaHeight_ = 120;
  double xResolution_ = 320;
  QList<QPointF> points_;
  bool started_ = false;
  bool ended_ = false;  // cancelled here, or the channel closed
  bool imageMissing_ = false;
  bool lost_ = false;
  bool channelClosed_ = false;
};

// Whether the pad service names connected pads: asked once, answered after 400 ms. When the
// channel to pads it found goes away, it says none are there and asks again every few seconds
// until they are back.
class SignaturePadProbe : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool padsConnected READ padsConnected NOTIFY padsConnectedChanged)

 public:
  static constexpr std::chrono::milliseconds kRetryInterval{3000};

  explicit SignaturePadProbe(QObject* parent = nullptr);
  bool padsConnected() const { return padsConnected_; }
  Q_INVOKABLE void search();
  void setPadsConnected(bool connected);

  // The pad of the process; tests give their own, and a shorter wait, before search().
  void setPad(net::Signopad* pad);
  net::Signopad& pad() const { return *pad_; }
  void setRetryInterval(std::chrono::milliseconds interval) { retry_.setInterval(interval); }

 signals:
  void padsConnectedChanged();

 private:
  void ask();

  net::Signopad* pad_ = nullptr;
  QTimer retry_;
  bool padsConnected_ = false;
  bool asked_ = false;
};

}  // namespace morvik::signature
