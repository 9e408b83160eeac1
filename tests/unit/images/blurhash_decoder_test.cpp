// The decoder against vectors of an independent implementation (tools/blurhash_vectors.py),
// and its answers to malformed hashes.

#include "blurhash_decoder.h"
#include "blurhash_placeholder_cache.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdlib>

namespace morvik::images {
namespace {

// A file that cannot be opened gives an empty array here and does not stop the test; the caller's
// check of the count does.
QJsonArray referenceVectors() {
  QFile file(BLURHASH_VECTORS_JSON);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QJsonDocument::fromJson(file.readAll()).object().value("vectors").toArray();
}

TEST(BlurHashDecoder, MatchesTheReferenceWithinOnePerChannel) {
  const QJsonArray vectors = referenceVectors();
  // A fixed count, so that an emptied vector file cannot pass as a loop over nothing.
  ASSERT_EQ(vectors.size(), 7);
  for (const QJsonValue& value : vectors) {
    const QJsonObject vector = value.toObject();
    const QString hash = vector.value("hash").toString();
    const int width = vector.value("width").toInt(), height = vector.value("height").toInt();
    const QByteArray expected = QByteArray::fromHex(vector.value("rgb").toString().toLatin1());
    SCOPED_TRACE(hash.toStdString());

    const auto image = decodeBlurHash(hash, width, height, vector.value("punch").toDouble());
    // This check and the next end the test before the loop reads pixels of an absent or smaller
    // picture.
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), QSize(width, height));
    int worst = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const QRgb pixel = image->pixel(x, y);
        // The expected bytes are packed RGB, three a pixel, row after row without padding: at
        // width 32 the pixel x 5, y 2 starts at byte 3 * (2 * 32 + 5) = 207.
        const auto* want = reinterpret_cast<const unsigned char*>(expected.constData()) + 3 * (y * width + x);
        worst = std::max({worst, std::abs(qRed(pixel) - want[0]), std::abs(qGreen(pixel) - want[1]),
                          std::abs(qBlue(pixel) - want[2])});
      }
    EXPECT_LE(worst, 1);
  }
}

TEST(BlurHashDecoder, MalformedHashesGiveNoPicture) {
  // The first character gives the size: L is 21 in base 83, so 21 % 9 + 1 = 4 components across
  // and 21 / 9 + 1 = 3 down. The length has to be 4 + 2 * 4 * 3 = 28 characters, as it is here.
  const QString valid = "LPPMjTBQfPocurayfPf6f~fPfPfP";
  const QString cases[] = {
      "",
      "00PMj",                        // shorter than any hash
      "00PMjT0",                      // one character more than one component needs
      valid.chopped(2),               // 4 x 3 components announced, fewer given
      valid + "00",                   // more given than announced
      "!0PMjT",                       // size flag outside base 83
      "L\"PMjTBQfPocurayfPf6f~fPfPfP",  // maximum outside base 83
      "LPPM jBQfPocurayfPf6f~fPfPfP",  // DC colour outside base 83
      "LPPMjTBQfPocurayfPf6f~fPfP\u00e9P",  // component outside ASCII
      QString(QChar(0x4C00)) + "PPMjT",
  };
  for (const QString& hash : cases) {
    SCOPED_TRACE(hash.toStdString());
    EXPECT_FALSE(decodeBlurHash(hash, 32, 32));
  }
  // The unspoilt hash decodes at the same size, so the cases above fail for their defects alone.
  EXPECT_TRUE(decodeBlurHash(valid, 32, 32));
}

TEST(BlurHashPlaceholderCache, KeepsOnePictureOfEachHash) {
  auto& cache = BlurHashPlaceholderCache::instance();
  const QImage first = cache.placeholder("LPPMjTBQfPocurayfPf6f~fPfPfP");
  EXPECT_EQ(first.size(), QSize(32, 32));
  // Copies of a QImage share a cacheKey while a new decoding would get its own, so equal keys mean
  // the stored picture came back.
  EXPECT_EQ(cache.placeholder("LPPMjTBQfPocurayfPf6f~fPfPfP").cacheKey(), first.cacheKey());
  // Announces 4 x 3 components but carries one; the cache answers with a null picture.
  EXPECT_TRUE(cache.placeholder("LPPMjT").isNull());
}

}  // namespace
}  // namespace morvik::images
