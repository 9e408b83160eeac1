/*
 * Tests the steps between a camera picture and an accepted text: cropping to the centre, turning
 * four-byte pixels into luminance, decoding, and deciding whether the text suits the kind of scan.
 * The choice of the camera by its name is covered as well. These are plain function calls without
 * an event loop, so each table row is an input with its result. An empty optional stands for "no
 * code found" in decoding and for "refused" in the acceptance rules.
 */
#include "four_channel_luminance.h"
#include "qr_decoder.h"
#include "qr_test_tools.h"
#include "scanner_rules.h"

#include <ZXing/ImageView.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace morvik;
using morvik::test::encodedPicture;
using morvik::test::frameWithCode;

namespace {

const QString kLink = u"https://nuvra.example.at/dl?c=MURB7K2Q94XTL3NA"_qs;

}  // namespace

// The crop starts at a fifth of each side and spans three fifths. Position and size are rounded
// separately: 1920 x 1080 gives 384 and 216 for the corner, 1152 and 648 for the size.
TEST(QrScannerTest, CropsToTheCentreRoundingHalvesAwayFromZero) {
  EXPECT_EQ(qrScanCrop({1920, 1080}), QRect(384, 216, 1152, 648));
  EXPECT_EQ(qrScanCrop({5, 5}), QRect(1, 1, 3, 3));
  EXPECT_EQ(qrScanCrop({13, 7}), QRect(3, 1, 8, 4));  // 2.6, 1.4, 7.8, 4.2
  EXPECT_EQ(qrScanCrop({25, 15}), QRect(5, 3, 15, 9));
  // Even a tiny frame keeps a crop of at least one pixel here: 1.2 becomes 1 and 1.8 becomes 2.
  EXPECT_EQ(qrScanCrop({2, 3}), QRect(0, 1, 1, 2));  // 0.4, 0.6, 1.2, 1.8
}

// For 1280 x 720 the crop covers x from 256 to 1024 and y from 144 to 576. A code centred at 560,
// 330 lies inside, one centred at x = 160 outside. The converted frames hold the same picture in
// other byte layouts and must give the same text.
TEST(QrScannerTest, FindsOnlyACodeInTheMiddleOfTheFrame) {
  const QSize size(1280, 720);
  const struct {
    const char* name;
    QImage frame;
    std::optional<QString> text;
  } cases[] = {
      {"centred", frameWithCode(size, kLink, {640, 360}), kLink},
      {"off centre, still inside", frameWithCode(size, u"Grüße"_qs, {560, 330}), u"Grüße"_qs},
      {"near the edge", frameWithCode(size, kLink, {160, 360}), std::nullopt},
      {"red first in memory", frameWithCode(size, kLink, {640, 360}).convertToFormat(QImage::Format_RGBA8888), kLink},
      {"another layout", frameWithCode(size, kLink, {640, 360}).convertToFormat(QImage::Format_RGB888), kLink},
      {"blank", QImage(size, QImage::Format_RGB32), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeQrIsolate(c.frame), c.text);
  }
}

// Compares the pass with ZXing::RGBToLum pixel by pixel, for three channel orders and several
// widths, so the decoder sees the same grey values whichever way they were worked out.
TEST(QrScannerTest, WorksOutTheLuminanceAsTheReaderDoes) {
  // Pixels the rounding and each channel's weight show in, then a spread of the rest.
  std::vector<std::array<uchar, 3>> colours = {{0, 0, 0},   {255, 255, 255}, {255, 0, 0},    {0, 255, 0},
                                               {0, 0, 255}, {1, 2, 3},       {128, 64, 200}, {254, 1, 127}};
  // The casts wrap at 256, which scatters the values: for i = 7 red is 259 and becomes 3. With the
  // eight above this makes 48 colours.
  for (int i = 0; i < 40; ++i) colours.push_back({uchar(i * 37), uchar(i * 91 + 5), uchar(i * 53 + 11)});
  const struct {
    ChannelOrder order;
    // Byte offsets within a pixel; spare is the byte that carries no colour.
    int red, green, blue, spare;
  } orders[] = {{ChannelOrder::Bgrx, 2, 1, 0, 3}, {ChannelOrder::Xrgb, 1, 2, 3, 0}, {ChannelOrder::Rgbx, 0, 1, 2, 3}};
  for (const auto& o : orders) {
    // All odd, so a pass that handles several pixels at a time is left with a remainder in every
    // row.
    for (const int width : {1, 7, 13, 17, 33}) {
      SCOPED_TRACE(testing::Message() << "order " << int(o.order) << ", width " << width);
      const int height = 3;
      const qsizetype bytesPerLine = width * 4 + 12;  // padding the pass must skip
      // The fill stays in the padding, so a pass that ignored bytesPerLine would read 0xEE as
      // colour from the second row on.
      std::vector<uchar> picture(size_t(bytesPerLine * height), 0xEE);
      std::vector<uchar> expected;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          // The index runs on across rows and wraps: width 33 has 99 pixels and goes through the
          // 48 colours twice and a little more.
          const auto& c = colours[size_t(y * width + x) % colours.size()];
          uchar* pixel = picture.data() + y * bytesPerLine + x * 4;
          pixel[o.red] = c[0];
          pixel[o.green] = c[1];
          pixel[o.blue] = c[2];
          pixel[o.spare] = uchar(x * 29);  // alpha or nothing: ignored
          expected.push_back(ZXing::RGBToLum(c[0], c[1], c[2]));
        }
      }
      // One byte longer than the plane; the last one is a guard whose value must survive.
      std::vector<uchar> luminance(expected.size() + 1, 0x5A);
      fourChannelLuminance(picture.data(), width, height, bytesPerLine, o.order, luminance.data());
      EXPECT_EQ(luminance.back(), 0x5A);  // nothing written past the plane
      // The guard goes before the comparison, since expected has no such byte.
      luminance.pop_back();
      EXPECT_EQ(luminance, expected);
    }
  }
}

TEST(QrScannerTest, DecodesEncodedPicturesFirst) {
  const QImage frame = frameWithCode({640, 480}, kLink, {320, 240});
  EXPECT_EQ(decodeQrIsolate(encodedPicture(frame, "PNG")), kLink);
  // JPEG changes pixel values, so this also shows that the code is still read after lossy
  // compression.
  EXPECT_EQ(decodeQrIsolate(encodedPicture(frame, "JPG")), kLink);
  // Begins like a PNG file but holds no picture. The result must be "nothing found", not an error.
  EXPECT_EQ(decodeQrIsolate(QByteArray("\x89PNG not really", 15)), std::nullopt);
  EXPECT_EQ(decodeQrIsolate(QByteArray()), std::nullopt);
}

// A licence scan needs a link whose whole host equals the given one, so a host that merely begins
// with it is refused, as is a bare ticket code. A link without c is still accepted, which is not
// the same as nullopt. A barrier module scan hands on the full text unchanged if it contains
// "Android GUID" in exactly this case.
TEST(QrScannerTest, AcceptsOnlyWhatSuitsTheScan) {
  const QString host = u"nuvra.example.at"_qs;
  const struct {
    ScannerType type;
    const char* text;
    std::optional<QString> handedOn;
  } cases[] = {
      {ScannerType::LICENSE, "https://nuvra.example.at/dl?c=MURB7K2Q94XTL3NA", u"MURB7K2Q94XTL3NA"_qs},
      {ScannerType::LICENSE, "https://nuvra.example.at/dl", u""_qs},
      {ScannerType::LICENSE, "https://evil.example.com/dl?c=MURB7K2Q94XTL3NA", std::nullopt},
      {ScannerType::LICENSE, "https://nuvra.example.at.evil.com/dl?c=X", std::nullopt},
      {ScannerType::LICENSE, "MURB-7K2Q-94XT-L3NA", std::nullopt},
      {ScannerType::LICENSE, "", std::nullopt},
      {ScannerType::BARRIER_MODULE, "module 7, Android GUID 4f2a", u"module 7, Android GUID 4f2a"_qs},
      {ScannerType::BARRIER_MODULE, "module 7, android guid 4f2a", std::nullopt},
      {ScannerType::BARRIER_MODULE, "https://nuvra.example.at/dl?c=X", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(acceptScannedText(c.type, QString::fromUtf8(c.text), host), c.handedOn);
  }
}

// Matching ignores case and looks inside words, so "First" is passed over for its "ir". When no
// name is left the choice falls back to index 0, and -1 is returned only for an empty list.
TEST(QrScannerTest, ChoosesTheFirstCameraThatIsNeitherInfraredNorVirtual) {
  const struct {
    QStringList names;
    int chosen;
  } cases[] = {
      {{u"IR Camera"_qs, u"Integrated Webcam"_qs}, 1},
      {{u"Virtual Cam"_qs, u"HD Pro Webcam C920"_qs}, 1},
      {{u"First Camera"_qs, u"Logitech Webcam"_qs}, 1},  // "ir" inside a word counts as well
      {{u"IR Camera"_qs, u"OBS VIRTUAL camera"_qs}, 0},
      {{u"HD Webcam"_qs}, 0},
      {{}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names.join(u", ").toStdString());
    EXPECT_EQ(chooseCamera(c.names), c.chosen);
  }
}
