#pragma once
// The QR handoff card: while shown it keeps the handoff channel open and shows the server's
// token as a QR code, then who is about to sign in on the phone; the phone's confirmation
// stores the API token and restarts at the start route.

#include "qr_handoff_services.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class QrHandoffCardController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  // "waiting", "code" or "preview".
  Q_PROPERTY(QString state READ state NOTIFY stateChanged)
  Q_PROPERTY(QString qrText READ qrText NOTIFY stateChanged)
  Q_PROPERTY(QString firstname READ firstname NOTIFY stateChanged)
  Q_PROPERTY(QString surname READ surname NOTIFY stateChanged)
  Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY stateChanged)

 public:
  explicit QrHandoffCardController(QObject* parent = nullptr);
  explicit QrHandoffCardController(QrHandoffServices& services, QObject* parent = nullptr);
  ~QrHandoffCardController() override;

  void classBegin() override {}
  void componentComplete() override;

  QString state() const;
  QString qrText() const { return qrText_; }
  QString firstname() const { return preview_ ? preview_->firstname : QString(); }
  QString surname() const { return preview_ ? preview_->surname : QString(); }
  QString pictureUrl() const { return preview_ ? preview_->pictureUrl : QString(); }

  // Subscribes and opens a fresh channel; "Abbrechen" does the same.
  Q_INVOKABLE void start();
  Q_INVOKABLE void cancel();

 signals:
  void stateChanged();

 private:
  struct Preview {
    QString firstname;
    QString surname;
    QString pictureUrl;
  };

  void restart();
  void onMessage(const net::WebsocketMessage& message);
  static QCoro::Task<> reopen(QPointer<QrHandoffCardController> self, QrHandoffServices* services);
  static QCoro::Task<> signIn(QrHandoffServices* services, QString token);

  QrHandoffServices* services_;
  QMetaObject::Connection subscription_;
  QString qrText_;
  std::optional<Preview> preview_;
};

}  // namespace morvik
