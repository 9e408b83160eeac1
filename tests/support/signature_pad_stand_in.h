#pragma once
// A stand-in for the local signature-pad service: a TLS WebSocket server on 127.0.0.1 with the
// test authority's leaf (fixtures/signature_pad), answering in the service's tokens. It reports
// pads, names its geometry, streams pen points, presses the pad's buttons, answers the image
// request with a PNG of its points after a delay (or never), and logs every message it gets.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSslConfiguration>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>
#include <vector>

class QWebSocket;
class QWebSocketServer;

namespace morvik::test {

struct SignaturePadGeometry {
  QString dialogWidth = u"640"_qs;
  QString dialogHeight = u"200"_qs;
  QString displayHeight = u"480"_qs;
  QString xResolution = u"640"_qs;
  QString yResolution = u"480"_qs;
};

class SignaturePadStandIn : public QObject {
  Q_OBJECT

 public:
  enum class Certificate { Trusted, Untrusted };

  // fixturesDir: the folder holding signature_pad/ (leaf.pem, leaf.key, untrusted.*).
  explicit SignaturePadStandIn(const QString& fixturesDir, Certificate certificate = Certificate::Trusted,
                               QObject* parent = nullptr);
  ~SignaturePadStandIn() override;

  // 0: a free port. Returns the port, 0 when it cannot listen.
  quint16 start(quint16 port = 0);
  QUrl url() const;
  // The authority that signed the trusted leaf, for the client's trust anchors.
  static QString caFile(const QString& fixturesDir);

  // What the search reply carries under "TOKEN_PARAM_CONNECTED_PADS"; none: the key is left out.
  void setConnectedPads(std::optional<QJsonValue> value) { connectedPads_ = std::move(value); }
  void setGeometry(SignaturePadGeometry geometry) { geometry_ = std::move(geometry); }
  // The delay of the image reply; none: the request is never answered.
  void setImageDelay(std::optional<std::chrono::milliseconds> delay) { imageDelay_ = delay; }
  // Points sent on every signature start, one event each, in pad units.
  void setStartPoints(QList<QPointF> points) { startPoints_ = std::move(points); }

  // A pen point of the signature being written (display coordinates).
  void sendPoint(QPointF point);
  // The pad's own buttons: "TOKEN_CMD_SIGNATURE_CONFIRM", "…_CANCEL" or "…_RETRY".
  void pressButton(const QString& command);
  void sendRaw(const QString& text);
  void closeAll();

  // Every text message received, in order.
  const QStringList& log() const { return log_; }
  int openConnections() const;
  const QList<QPointF>& points() const { return points_; }
  // The image the service would send for the current points.
  QByteArray imagePng() const;

 signals:
  void received(const QString& message);
  void clientConnected();

 private:
  void accept();
  void onMessage(QWebSocket* socket, const QString& text);
  void reply(QWebSocket* socket, const QString& origin, QJsonObject parameters);

  QWebSocketServer* server_;
  std::vector<QPointer<QWebSocket>> sockets_;
  std::optional<QJsonValue> connectedPads_ = QJsonValue(QJsonArray{QJsonObject{{u"type"_qs, u"HID"_qs}}});
  SignaturePadGeometry geometry_;
  std::optional<std::chrono::milliseconds> imageDelay_ = std::chrono::milliseconds(50);
  QList<QPointF> startPoints_;
  QList<QPointF> points_;
  QStringList log_;
};

}  // namespace morvik::test
