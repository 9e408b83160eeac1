#pragma once
// The signature views' picture helpers: bytes in memory as an address a picture view loads, and
// a drawing cut to its ink off the UI thread.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace morvik::signature {

class SignatureImages : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE static QString dataUrl(const QByteArray& bytes);
};

// Emits `cropped` with the drawing's ink as PNG; nothing for a drawing without ink.
class SignatureCrop : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QObject::QObject;
  Q_INVOKABLE void crop(const QByteArray& bytes);

 signals:
  void cropped(const QByteArray& bytes);
};

}  // namespace morvik::signature
