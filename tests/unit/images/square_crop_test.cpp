// The picked picture's way to a square JPEG.

#include "square_crop.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvik::images {
namespace {

TEST(SquareCrop, ALargePictureEndsAsASquareJpeg) {
  QTemporaryDir folder;
  QImage large(2000, 3000, QImage::Format_RGB32);
  large.fill(Qt::darkCyan);
  const QString source = folder.filePath("picked.png");
  ASSERT_TRUE(large.save(source));

  const auto picked = loadPickedImage(source);
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->size(), QSize(500, 750));
  const auto written = writeSquareCrop(*picked, cropSquare(picked->size(), 1, {}), folder.path());
  ASSERT_TRUE(written);
  EXPECT_EQ(QFile::permissions(*written) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions()) << "readable by the user alone";
  QImageReader reader(*written);
  EXPECT_EQ(reader.format(), "jpeg");
  EXPECT_EQ(reader.size(), QSize(500, 500));

  EXPECT_FALSE(loadPickedImage(folder.filePath("missing.png")));
}

TEST(SquareCrop, TheFrameStaysOnThePicture) {
  const QSizeF portrait(500, 750);
  EXPECT_EQ(cropSquare(portrait, 1, {}), QRectF(0, 125, 500, 500));
  // Zoomed in twice, moved as far as it goes and beyond: the square stops at the edges.
  EXPECT_EQ(cropSquare(portrait, 2, {10, 10}), QRectF(0, 0, 250, 250));
  EXPECT_EQ(cropSquare(portrait, 2, {-10, -10}), QRectF(250, 500, 250, 250));
  EXPECT_EQ(maxCropOffset(portrait, 1), QPointF(0, 0.25));
  // A zoom below 1 counts as 1.
  EXPECT_EQ(cropSquare({300, 300}, 0.5, {}), QRectF(0, 0, 300, 300));
}

}  // namespace
}  // namespace morvik::images
