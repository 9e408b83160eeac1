// The crop of a drawing's border, on small painted canvases.

#include "transparent_crop.h"

#include "run_task.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace morvik::images {
namespace {

using test::runTask;

// The encoded image in memory. The buffer writes into the local array, so the bytes are complete
// once save returns.
QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Fills with transparent first because a new QImage's pixels are uninitialised. Pixels that draw
// leaves alone then share one colour, the one the crop takes as background.
QImage canvas(int width, int height, const std::function<void(QImage&)>& draw) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  draw(image);
  return image;
}

// QRect's right() and bottom() are the last column and row inside it, so both loops include them:
// {0, 0, 100, 10} paints x 0 to 99 and y 0 to 9.
void fill(QImage& image, QRect rect, QRgb colour) {
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) image.setPixel(x, y, colour);
}

// Without a size the crop is expected to return nothing.
struct CropCase {
  const char* name;
  QByteArray bytes;
  std::optional<QSize> size;
};

TEST(TransparentCrop, CutsTheBorderOfTheTopLeftColour) {
  constexpr QRgb ink = qRgb(10, 20, 200);
  const QImage signature = canvas(400, 200, [](QImage& image) {
    QPainter painter(&image);
    painter.setPen(QPen(QColor::fromRgb(ink), 1));
    painter.drawLine(40, 30, 300, 120);
  });
  // Sizes count both end pixels: 300 - 40 + 1 = 261 and 120 - 30 + 1 = 91. In the second case the
  // ink at (0, 0) is the border, so the transparent rows 10 to 79 remain as the picture, 100 by
  // 70. The red pixel with alpha 0 still counts as drawn, because whole colour values are compared
  // and not just alpha.
  const CropCase cases[] = {
      {"stroke from (40, 30) to (300, 120)", png(signature), QSize(261, 91)},
      {"stroke under (0, 0) is the background",
       png(canvas(100, 80, [](QImage& image) { fill(image, {0, 0, 100, 10}, ink); })), QSize(100, 70)},
      {"empty canvas", png(canvas(50, 40, [](QImage&) {})), std::nullopt},
      {"one pixel", png(canvas(50, 40, [](QImage& image) { image.setPixel(49, 0, ink); })), QSize(1, 1)},
      {"two transparent colours differ",
       png(canvas(50, 40, [](QImage& image) { image.setPixel(5, 7, qRgba(255, 0, 0, 0)); })), QSize(1, 1)},
      {"undecodable bytes", QByteArray("GIF89a but not really a picture"), std::nullopt},
      {"no bytes", QByteArray(), std::nullopt},
  };
  for (const CropCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cropped = cropTransparentSpaceNow(c.bytes);
    // Asserted before the value is read: a case without a size ends at the continue below.
    ASSERT_EQ(cropped.has_value(), c.size.has_value());
    if (!cropped) continue;
    const auto image = decodeImage(*cropped);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), *c.size);
  }
}

TEST(TransparentCrop, KeepsThePixelsOfTheDrawing) {
  const QImage source = canvas(30, 20, [](QImage& image) {
    image.setPixel(4, 3, qRgb(255, 0, 0));
    image.setPixel(6, 5, qRgba(0, 0, 255, 128));
  });
  const auto cropped = runTask(cropTransparentSpace(png(source)));
  ASSERT_TRUE(cropped);
  // Brought back to the format the source was painted in, so the pixel values compare directly.
  const QImage image = decodeImage(*cropped)->convertToFormat(QImage::Format_ARGB32);
  // The drawn pixels span x 4 to 6 and y 3 to 5, hence 3 by 3. Each moves by (-4, -3): (4, 3)
  // lands on (0, 0) and (6, 5) on (2, 2), with its alpha of 128 kept.
  ASSERT_EQ(image.size(), QSize(3, 3));
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(2, 2), qRgba(0, 0, 255, 128));
  EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
}

TEST(TransparentCrop, DecodesOffTheLoopAndTellsAFailure) {
  const auto decoded = runTask(decodeImageFromData(png(canvas(7, 5, [](QImage&) {}))));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size(), QSize(7, 5));
  // The first four bytes match a PNG signature and the rest do not, so the decoding fails and the
  // task yields an empty result.
  EXPECT_FALSE(runTask(decodeImageFromData(QByteArray("\x89PNG broken", 11))));
}

}  // namespace
}  // namespace morvik::images
