/*
 * Compares JSON loosely and makes the small pictures the catalogue tests upload. The comparison
 * walks both values together by recursion and, on a mismatch, each level adds its key or index to
 * the message on the way out.
 */
#include "api_catalogue_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace morvik::test {

::testing::AssertionResult containsJson(const Json& actual, const Json& expected) {
  if (expected.is_object()) {
    if (!actual.is_object()) return ::testing::AssertionFailure() << actual.dump() << " is no object";
    // Only the expected keys are visited, so {"a":1} matches {"a":1,"b":2} and an empty object
    // matches any object.
    for (const auto& [key, value] : expected.items()) {
      if (!actual.contains(key)) return ::testing::AssertionFailure() << "no \"" << key << "\" in " << actual.dump();
      if (auto inner = containsJson(actual[key], value); !inner) return inner << " (under \"" << key << "\")";
    }
    return ::testing::AssertionSuccess();
  }
  if (expected.is_array()) {
    // Lists are stricter than objects: length and order must agree, though objects inside them may
    // still hold further keys.
    if (!actual.is_array() || actual.size() != expected.size()) {
      return ::testing::AssertionFailure() << actual.dump() << " is not a list like " << expected.dump();
    }
    for (size_t i = 0; i < expected.size(); ++i) {
      if (auto inner = containsJson(actual[i], expected[i]); !inner) return inner << " (at [" << i << "])";
    }
    return ::testing::AssertionSuccess();
  }
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.dump() << " instead of " << expected.dump();
}

QByteArray ApiCatalogueTest::bmpPicture(Qt::GlobalColor colour) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

QString ApiCatalogueTest::pictureFile() {
  const QString path = folder.filePath(u"portrait.bmp"_qs);
  QFile file(path);
  // A failed write is recorded without ending the test, and the path is returned all the same. The
  // file closes on return, so the caller finds its bytes on disk.
  if (!file.open(QIODevice::WriteOnly) || file.write(bmpPicture()) <= 0)
    ADD_FAILURE() << "cannot write " << path.toStdString();
  return path;
}

}  // namespace morvik::test
