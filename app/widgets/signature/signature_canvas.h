#pragma once
// The drawing area of the signature screens: any pointer draws strokes into a SignatureDrawing.

#include "signature_drawing.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace morvik::signature {

class SignatureCanvas : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY penChanged)
  Q_PROPERTY(qreal penWidth READ penWidth WRITE setPenWidth NOTIFY penChanged)
  Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
  Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)

 public:
  explicit SignatureCanvas(QQuickItem* parent = nullptr);

  QColor penColor() const { return drawing_.penColor(); }
  void setPenColor(QColor color);
  qreal penWidth() const { return drawing_.penWidth(); }
  void setPenWidth(qreal width);
  bool canUndo() const { return drawing_.canUndo(); }
  bool canRedo() const { return drawing_.canRedo(); }

  Q_INVOKABLE void undo();
  Q_INVOKABLE void redo();
  Q_INVOKABLE void clear();
  // The drawing as PNG at the area's size; throws a JS error when it cannot be rendered.
  Q_INVOKABLE QByteArray toPng();

  void paint(QPainter* painter) override;

 signals:
  void penChanged();
  void historyChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  void changed();
  void updateGrownArea();

  SignatureDrawing drawing_;
  bool fullRepaint_ = true;  // else only the growing stroke's new segments
};

}  // namespace morvik::signature
