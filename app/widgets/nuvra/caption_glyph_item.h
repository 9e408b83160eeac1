/*
 * Exposes a caption glyph to QML as a painted item whose shape, style and colour are properties.
 * All three share the signal changed(), so a change to one re-evaluates bindings on the others as
 * well.
 */
#pragma once
// One caption-button glyph as a painted item, in the Windows 10 or the Windows 11 style.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace morvik {

class CaptionGlyphItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(CaptionGlyph)
  Q_PROPERTY(Glyph glyph READ glyph WRITE setGlyph NOTIFY changed)
  Q_PROPERTY(bool win11 READ win11 WRITE setWin11 NOTIFY changed)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

 public:
  // Converted by value to CaptionGlyph in paint(), so the two enums must list their glyphs in the
  // same order.
  enum class Glyph { Minimize, Maximize, Restore, Close };
  Q_ENUM(Glyph)

  explicit CaptionGlyphItem(QQuickItem* parent = nullptr);

  Glyph glyph() const { return glyph_; }
  void setGlyph(Glyph glyph);
  bool win11() const { return win11_; }
  void setWin11(bool win11);
  QColor color() const { return color_; }
  void setColor(const QColor& color);

  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  Glyph glyph_ = Glyph::Minimize;
  bool win11_ = false;
  QColor color_ = Qt::black;
};

}  // namespace morvik
