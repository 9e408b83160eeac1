#pragma once
// The client of the local signature-pad service: one process-wide TLS WebSocket on the loopback
// address, JSON requests in the service's tokens, and what its replies and the pad's events
// deliver (whether pads are connected, the pad's geometry, the pen points of the signature being
// written, the signed image). The channel never reconnects; the next connect opens a new one.

#include "reconnect_rule.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSslCertificate>
#include <QStringList>
#include <QUrl>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

class QWebSocket;

namespace morvik::net {

struct SignopadSettings {
  QUrl address;
  // Trust anchors beside the system's (the service's own authority); verification stays on.
  QList<QSslCertificate> extraCaCertificates;
};

// The service's address from a setting: wss to a loopback host only, else none.
std::optional<QUrl> signopadAddress(const QString& text);
inline constexpr const char* kDefaultSignopadAddress = "wss://127.0.0.1:49494";

class Signopad : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
  Q_PROPERTY(bool padsConnected READ padsConnected NOTIFY padsConnectedChanged)
  Q_PROPERTY(QByteArray imageData READ imageData NOTIFY imageDataChanged)
  Q_PROPERTY(double dialogWidth READ dialogWidth NOTIFY geometryChanged)
  Q_PROPERTY(double dialogHeight READ dialogHeight NOTIFY geometryChanged)
  Q_PROPERTY(double xResolution READ xResolution NOTIFY geometryChanged)
  Q_PROPERTY(QList<QPointF> paintedPoints READ paintedPoints NOTIFY paintedPointsChanged)

 public:
  using SettingsSource = std::function<SignopadSettings()>;
  // How long a confirm waits for the signed image before it gives up.
  static constexpr std::chrono::milliseconds kImageWait{5000};
  static constexpr qsizetype kMaxFrameBytes = 8 * 1024 * 1024;

  explicit Signopad(SettingsSource settings, ReconnectRule::Scheduler scheduler = ReconnectRule::timerScheduler(),
                    QObject* parent = nullptr);
  ~Signopad() override;

  // The process's client, created on first use with the settings it is given then (the app
  // installs them at start-up; without them the default address and the system's trust).
  static Signopad& instance();
  static void setInstanceSettings(SettingsSource settings);

  bool connected() const { return connected_; }
  bool padsConnected() const { return padsConnected_; }
  // A confirm waits for the image and the close.
  bool confirming() const { return confirming_; }
  // Empty while there is none.
  QByteArray imageData() const { return imageData_.value_or(QByteArray()); }
  bool hasImage() const { return imageData_.has_value(); }
  double dialogWidth() const { return dialogWidth_; }
  double dialogHeight() const { return dialogHeight_; }
  double displayHeight() const { return displayHeight_; }
  double xResolution() const { return xResolution_; }
  double yResolution() const { return yResolution_; }
  const QList<QPointF>& paintedPoints() const { return paintedPoints_; }

  // Opens the channel unless one is open; returns before the handshake has finished.
  void connect();
  void searchForPads();
  void openPad();
  // Starts a signing: the last signing's image and points are dropped first.
  void startSignature(const QString& customText);
  void retrySignature();
  void getImage();
  // Confirms, asks for the image and closes the pad once it has come or after kImageWait.
  QCoro::Task<> confirmSignature();
  // Sends the cancel and starts closing the pad.
  QCoro::Task<> cancelSignature();
  QCoro::Task<> closePad();
  void sendMessage(const QString& text);

 signals:
  void connectedChanged();
  void padsConnectedChanged();
  void imageDataChanged();
  void geometryChanged();
  void paintedPointsChanged();
  // A confirmed signing ended without the signed image.
  void imageMissing();
  // The wait for the signed image is over: it came, or the channel closed.
  void imageWaitOver();
  // An open channel closed without a close of ours: the service or the pad went away.
  void channelLost();

 private:
  void onMessage(const QString& frame);
  void applyReply(const nlohmann::json& message);
  void applyEvent(const nlohmann::json& message);
  void setClosed();
  // The channel ended on its own (an error, or the service closed it).
  void onChannelEnded(QWebSocket* socket);
  // One request: "TOKEN_TYPE", "TOKEN_CMD", then the parameters in their order.
  void send(const char* command, nlohmann::ordered_json parameters = nlohmann::ordered_json::object());
  QCoro::Task<> pause(std::chrono::milliseconds delay);

  SettingsSource settings_;
  ReconnectRule::Scheduler scheduler_;
  QPointer<QWebSocket> channel_;
  bool connected_ = false;
  bool padsConnected_ = false;
  bool confirming_ = false;
  bool opened_ = false;   // the current channel's handshake is done
  bool closing_ = false;  // closePad is closing the current channel
  std::optional<QByteArray> imageData_;
  // Placeholders until the pad names its own: no shift of the points.
  double dialogWidth_ = 320;
  double dialogHeight_ = 120;
  double displayHeight_ = 120;
  double xResolution_ = 320;
  double yResolution_ = 120;
  QList<QPointF> paintedPoints_;
  QStringList unsent_;  // until the handshake is done
};

}  // namespace morvik::net
