#pragma once
// The learner's own QR code, on its page and in the settings list's tile. The text is computed
// once, when the view is complete: the own-ID code of the learner's id (none without a learner);
// the tile shows the server's identification code instead when the learner has one. The page
// keeps the window out of screenshots and at full brightness while it is shown.

#include "provider/api/api_provider.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class OwnQrCodeController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // Set before completion: the tile prefers the server's code; the page holds the window flags.
  Q_PROPERTY(bool tile MEMBER tile_)
  Q_PROPERTY(bool hasCode READ hasCode NOTIFY codeChanged)
  Q_PROPERTY(QString code READ code NOTIFY codeChanged)

 public:
  explicit OwnQrCodeController(QObject* parent = nullptr);
  explicit OwnQrCodeController(ApiProvider& store, QObject* parent = nullptr);
  ~OwnQrCodeController() override;

  void classBegin() override {}
  void componentComplete() override;

  bool hasCode() const { return code_.has_value(); }
  QString code() const { return code_.value_or(QString()); }

 signals:
  void codeChanged();

 private:
  ApiProvider& store_;
  bool tile_ = false;
  bool holdsWindow_ = false;
  std::optional<QString> code_;
};

}  // namespace morvik
