#pragma once

#include "chips_input_state.h"

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QSizeF>
#include <QTextObjectInterface>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QTextDocument;

// Behind ChipsInput: keeps the text area's document in step with the field's text. Each chip's
// code unit stands in the document as an inline object of the chip's size, over which the view
// lays the live chip; what the user types reaches the field's rules, which report to the owner.
class ChipsTextDocument : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
  QML_ELEMENT
  Q_PROPERTY(QQuickTextDocument* textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
  Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
  Q_PROPERTY(QVariantList chipSizes READ chipSizes WRITE setChipSizes NOTIFY chipSizesChanged)
  // Apart from layoutChanged: the view's chips report their sizes on every layout, and the list of
  // them must not be built again for that.
  Q_PROPERTY(int chipsInText READ chipsInText NOTIFY chipsInTextChanged)
  Q_PROPERTY(QString typedText READ typedText NOTIFY typedTextChanged)

 public:
  explicit ChipsTextDocument(QObject* parent = nullptr);
  ~ChipsTextDocument() override;

  QQuickTextDocument* textDocument() const { return textDocument_; }
  void setTextDocument(QQuickTextDocument* document);
  QVariantList values() const { return state_->controller().values(); }
  void setValues(const QVariantList& values);
  QVariantList chipSizes() const { return chipSizes_; }
  void setChipSizes(const QVariantList& sizes);
  int chipsInText() const;
  QString typedText() const { return state_->controller().textWithoutReplacements(); }

  // The cursor moved: the insertion index follows it.
  Q_INVOKABLE void setCursor(int base, int extent);
  // Where in the value list a chip for the typed text belongs.
  Q_INVOKABLE int insertionIndex() const { return state_->getInsertionIndex(); }
  // The document position of the chip at `position` in the value list, or -1.
  Q_INVOKABLE int documentPositionOf(int position) const;
  Q_INVOKABLE void removeChip(const QVariant& value) { state_->removeChip(value); }

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 signals:
  void textDocumentChanged();
  void valuesChanged();
  void chipSizesChanged();
  void layoutChanged();
  void chipsInTextChanged();
  void typedTextChanged();
  // The owner's actions: chips deleted; the typed text changed.
  void changed(const QVariantList& values);
  void textChanged(const QString& text);

 private:
  QTextDocument* document() const;
  void writeDocument();
  void readDocument();
  // layoutChanged, and chipsInTextChanged when their number changed.
  void notifyLayoutChanged();

  QPointer<QQuickTextDocument> textDocument_;
  std::unique_ptr<ChipsInputState> state_;
  QVariantList chipSizes_;
  int cursorBase_ = -1;
  int cursorExtent_ = -1;
  bool writing_ = false;
  int chipsInTextNotified_ = 0;
};
