#pragma once
// The gate for the views: a scanned barrier code goes to the opener, and its result comes back
// as the dialog to show. It lives as long as the window, so the result of an opening that the
// scanner page outlived still reaches the dialog host.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

namespace morvik {

class BarrierGate : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QObject::QObject;

  // Parses the scanned text and opens; `finished` follows once the opening has its result.
  Q_INVOKABLE void openBarrier(const QString& scannedText);

 signals:
  // The result's dialog: looked-up title and text, banner picture.
  void finished(int result, const QString& title, const QString& text, const QString& image);

 private:
  static QCoro::Task<> open(QPointer<BarrierGate> self, QString scannedText);
};

}  // namespace morvik
