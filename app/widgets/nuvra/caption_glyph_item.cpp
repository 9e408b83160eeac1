/*
 * Paints the selected caption glyph; each setter emits changed() only when the value differs, and
 * the constructor links that signal to a repaint.
 */
#include "caption_glyph_item.h"

#include "caption_glyphs.h"

namespace morvik {

CaptionGlyphItem::CaptionGlyphItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setImplicitSize(10, 10);
  setAntialiasing(true);
  connect(this, &CaptionGlyphItem::changed, this, [this] { update(); });
}

void CaptionGlyphItem::setGlyph(Glyph glyph) {
  if (glyph_ == glyph) return;
  glyph_ = glyph;
  emit changed();
}

void CaptionGlyphItem::setWin11(bool win11) {
  if (win11_ == win11) return;
  win11_ = win11;
  setImplicitSize(win11 ? 16 : 10, win11 ? 16 : 10);
  emit changed();
}

void CaptionGlyphItem::setColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  emit changed();
}

void CaptionGlyphItem::paint(QPainter* painter) {
  const auto glyph = static_cast<CaptionGlyph>(glyph_);
  // Only the Windows 10 style receives the item's size; the other keeps its fixed grid size, which
  // setWin11() mirrors in the implicit size.
  if (win11_)
    paintWin11Glyph(*painter, glyph, color_);
  else
    paintWin10Glyph(*painter, glyph, size(), color_);
}

}  // namespace morvik

#include "moc_caption_glyph_item.cpp"
