// File and resource pictures read with the reader of their suffix, sized as Qt Quick sizes them.

#include "local_picture.h"
#include "asset_folder.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

TEST(LocalPicture, ReadSizeKeepsTheAspectAndNeverEnlargesARasterPicture) {
  const struct {
    QSize requested;
    bool scalable;
    QSize expected;
  } cases[] = {
      {{}, true, {}},  // nothing asked: as it is
      {{0, 0}, false, {}},
      {{300, 0}, true, {300, 150}},  // one side: the other by the aspect
      {{0, 100}, true, {200, 100}},
      {{300, 0}, false, {}},           // a raster picture is not enlarged
      {{100, 0}, false, {100, 50}},    // but made smaller
      {{100, 100}, false, {100, 50}},  // both sides: the one that fits
      {{300, 300}, true, {300, 300}},  // a scalable picture takes both
      {{100, -1}, true, {100, 50}},    // a negative side is not asked for
  };
  for (const auto& c : cases)
    EXPECT_EQ(localPictureReadSize({200, 100}, c.requested, c.scalable), c.expected)
        << c.requested.width() << "x" << c.requested.height() << (c.scalable ? " scalable" : " raster");
  EXPECT_EQ(localPictureReadSize({}, {300, 0}, true), QSize()) << "a picture of no size stays unsized";
}

class LocalPictureFiles : public ::testing::Test {
 protected:
  QString write(const QString& name, const QByteArray& bytes) {
    folder_.write(name, bytes);
    return folder_.filePath(name);
  }

  AssetFolder folder_;
};

TEST_F(LocalPictureFiles, AnSvgIsDrawnAtTheAskedWidth) {
  const QString path = write(QStringLiteral("Banner.svg"),
                             "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                             "<rect width='200' height='100' fill='#ff0000'/></svg>");
  QSize original;
  const QImage image = readLocalPicture(path, {300, 0}, &original);
  EXPECT_EQ(original, QSize(200, 100));
  EXPECT_EQ(image.size(), QSize(300, 150));
  EXPECT_EQ(image.pixelColor(150, 75), QColor(Qt::red));
  EXPECT_EQ(readLocalPicture(path, {}).size(), QSize(200, 100)) << "its own size when none is asked";
}

TEST_F(LocalPictureFiles, APngIsMadeSmallerButNeverLarger) {
  QImage source(40, 20, QImage::Format_ARGB32);
  source.fill(Qt::blue);
  const QString path = folder_.filePath(QStringLiteral("Banner.PNG"));
  ASSERT_TRUE(source.save(path, "PNG"));
  EXPECT_EQ(readLocalPicture(path, {20, 0}).size(), QSize(20, 10));
  EXPECT_EQ(readLocalPicture(path, {300, 0}).size(), QSize(40, 20));
}

TEST_F(LocalPictureFiles, AMissingOrBrokenPictureGivesANullImage) {
  EXPECT_TRUE(readLocalPicture(folder_.filePath(QStringLiteral("missing.svg")), {300, 0}).isNull());
  EXPECT_TRUE(readLocalPicture(write(QStringLiteral("broken.png"), "not a png"), {}).isNull());
  EXPECT_TRUE(readLocalPicture(write(QStringLiteral("broken.svg"), "<svg"), {300, 0}).isNull());
}

}  // namespace
}  // namespace morvik
