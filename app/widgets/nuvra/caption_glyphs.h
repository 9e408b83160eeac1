#pragma once
// The glyphs of the window caption buttons. The Windows 10 family strokes one-pixel lines into
// its box and scales with it; the Windows 11 family fills fixed outlines on a 16 x 16 grid.

#include <QColor>
#include <QPainterPath>
#include <QSizeF>

class QPainter;

namespace morvik {

enum class CaptionGlyph { minimize, maximize, restore, close };

void paintWin10Glyph(QPainter& painter, CaptionGlyph glyph, QSizeF size, const QColor& color);

// The filled outline on the 16 x 16 grid; holes run against the outer contour (non-zero fill).
QPainterPath win11GlyphPath(CaptionGlyph glyph);
void paintWin11Glyph(QPainter& painter, CaptionGlyph glyph, const QColor& color);

}  // namespace morvik
