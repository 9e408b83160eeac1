#pragma once
// A QR code drawn into its box: the modules scaled to the largest whole size that fits, centred,
// in `color` over `background` (transparent by default).

#include "qr_code_matrix.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class QrCodeView : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(QColor background MEMBER background_ NOTIFY colorChanged)
  // Modules per side; 0 without a code.
  Q_PROPERTY(int modules READ modules NOTIFY textChanged)

 public:
  explicit QrCodeView(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

  QString text() const { return text_; }
  void setText(const QString& text);
  int modules() const { return matrix_.size; }

 signals:
  void textChanged();
  void colorChanged();

 private:
  QString text_;
  QrCodeMatrix matrix_;
  QColor color_ = Qt::black;
  QColor background_ = Qt::transparent;
};

}  // namespace morvik
