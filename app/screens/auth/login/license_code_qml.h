#pragma once
// The ticket code field's rule for the views.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class LicenseCodeQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(LicenseCode)
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE QString acceptEdit(const QString& before, const QString& after) const;
};

}  // namespace morvik
