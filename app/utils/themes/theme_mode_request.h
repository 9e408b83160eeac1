#pragma once
// One page's request for a forced look, held while `active` and withdrawn when it ends, or once
// control is back in the event loop after the object went. Becoming active again renews it, so
// the page shown last wins.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace morvik {

class ThemeModeRequest : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // "light", "dark"; "system" or empty asks for nothing.
  Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

 public:
  using QObject::QObject;
  ~ThemeModeRequest() override;

  QString mode() const { return mode_; }
  void setMode(const QString& mode);
  bool active() const { return active_; }
  void setActive(bool active);

 signals:
  void modeChanged();
  void activeChanged();

 private:
  void renew();

  QString mode_;
  bool active_ = false;
  int requestId_ = 0;
};

}  // namespace morvik
