/*
 * Draws the window caption glyphs in two styles and checks them in two ways: as small images
 * against stored pictures, and by probing single pixels or path points for the shape itself. The
 * image checks go through one render helper, which starts from a transparent square and paints in
 * black, so a pixel's alpha tells how much of it the glyph covers. The path checks need no painter
 * and are therefore free of scaling and antialiasing.
 */
#include "caption_glyphs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace morvik;

namespace {

const std::pair<CaptionGlyph, const char*> glyphs[] = {
    {CaptionGlyph::minimize, "minimize"},
    {CaptionGlyph::maximize, "maximize"},
    {CaptionGlyph::restore, "restore"},
    {CaptionGlyph::close, "close"},
};

QImage render(CaptionGlyph glyph, bool win11, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so without this fill the alpha values would be random.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  if (win11) {
    // The Win11 glyphs are drawn in a grid of 16 units. At size 10 the scale is 0.625, so the span
    // from 3 to 13 lands on 1.875 to 8.125 pixels.
    painter.scale(size / 16.0, size / 16.0);
    paintWin11Glyph(painter, glyph, Qt::black);
  } else {
    paintWin10Glyph(painter, glyph, QSizeF(size, size), Qt::black);
  }
  return image;
}

// Reviewed pictures live beside this test; MORVIK_WRITE_GLYPHS=<folder> writes new ones there.
void expectMatchesReference(const QImage& image, const QString& name) {
  // With the variable set the picture is written and nothing is compared, so a second run without
  // it is needed to check the result.
  if (const QByteArray out = qgetenv("MORVIK_WRITE_GLYPHS"); !out.isEmpty()) {
    image.save(QDir(QString::fromLocal8Bit(out)).filePath(name));
    return;
  }
  const QImage reference = QImage(QStringLiteral(GLYPH_REFERENCES "/") + name).convertToFormat(image.format());
  // A file that cannot be loaded ends up here as a null image. The assertion leaves this helper
  // only, so the caller's loop still goes on to the other glyphs.
  ASSERT_FALSE(reference.isNull()) << name.toStdString();
  ASSERT_EQ(reference.size(), image.size());
  int worst = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      worst = std::max(worst, std::abs(qAlpha(image.pixel(x, y)) - qAlpha(reference.pixel(x, y))));
  // Up to 8 of 255 alpha levels may differ at the worst pixel, which leaves room for small
  // antialiasing differences.
  EXPECT_LE(worst, 8) << name.toStdString() << " differs from its reviewed picture";
}

int alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

}  // namespace

TEST(CaptionGlyphs, MatchReviewedPictures) {
  for (const auto& [glyph, name] : glyphs) {
    for (const int size : {10, 16}) {
      expectMatchesReference(render(glyph, false, size), QStringLiteral("win10_%1_%2.png").arg(name).arg(size));
      expectMatchesReference(render(glyph, true, size), QStringLiteral("win11_%1_%2.png").arg(name).arg(size));
    }
  }
}

TEST(CaptionGlyphs, Win10GlyphsFollowTheirBox) {
  const QImage minimize = render(CaptionGlyph::minimize, false, 10);
  // A line centred on y = 5 lies on the border of pixel rows 4 and 5, and antialiasing can split
  // it between them. The sum finds it either way.
  EXPECT_GT(alphaAt(minimize, 5, 4) + alphaAt(minimize, 5, 5), 200) << "the line lies at y = 5";
  EXPECT_EQ(alphaAt(minimize, 5, 1), 0);

  const QImage maximize = render(CaptionGlyph::maximize, false, 10);
  EXPECT_GT(alphaAt(maximize, 8, 5) + alphaAt(maximize, 9, 5), 200) << "the right edge lies at 9";
  EXPECT_LT(alphaAt(maximize, 5, 5), 30) << "an outline only";
}

TEST(CaptionGlyphs, Win11GlyphsKeepTheirGridAndDoNotOverlap) {
  const QRectF bounds = win11GlyphPath(CaptionGlyph::maximize).boundingRect();
  EXPECT_NEAR(bounds.left(), 3, 0.01);
  EXPECT_NEAR(bounds.right(), 13, 0.01);
  for (const auto& [glyph, name] : glyphs) {
    const QRectF box = win11GlyphPath(glyph).boundingRect();
    EXPECT_GE(box.left(), 2.99) << name;
    EXPECT_LE(box.right(), 13.01) << name;
  }
  // The restore glyph's back band stays outside the front window.
  const QPainterPath restore = win11GlyphPath(CaptionGlyph::restore);
  EXPECT_FALSE(restore.contains(QPointF(7, 9))) << "inside the front window is a hole";
  EXPECT_TRUE(restore.contains(QPointF(3.5, 9))) << "the front window's left edge";
  EXPECT_TRUE(restore.contains(QPointF(12.5, 7))) << "the back band's right side";
  EXPECT_FALSE(restore.contains(QPointF(12.5, 12))) << "the band ends above the front window's bottom";
  // The bars cross at the grid's centre (8, 8), so a point straight above it lies in the open
  // wedge.
  EXPECT_FALSE(win11GlyphPath(CaptionGlyph::close).contains(QPointF(8, 4))) << "between the bars";
  EXPECT_TRUE(win11GlyphPath(CaptionGlyph::close).contains(QPointF(8, 8)));
}
