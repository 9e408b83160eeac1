#include "qr_decoder.h"
#include "scanner_rules.h"
#include "qr_test_tools.h"

#include <gtest/gtest.h>

using namespace morvik;
using morvik::test::encodedPicture;
using morvik::test::frameWithCode;

namespace {

const QString kLink = u"https://nuvra.example.at/dl?c=MURB7K2Q94XTL3NA"_qs;

}  // namespace

TEST(QrScannerTest, CropsToTheCentreRoundingHalvesAwayFromZero) {
  EXPECT_EQ(qrScanCrop({1920, 1080}), QRect(384, 216, 1152, 648));
  EXPECT_EQ(qrScanCrop({5, 5}), QRect(1, 1, 3, 3));
  EXPECT_EQ(qrScanCrop({13, 7}), QRect(3, 1, 8, 4));  // 2.6, 1.4, 7.8, 4.2
  EXPECT_EQ(qrScanCrop({25, 15}), QRect(5, 3, 15, 9));
  EXPECT_EQ(qrScanCrop({2, 3}), QRect(0, 1, 1, 2));  // 0.4, 0.6, 1.2, 1.8
}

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
      {"blank", QImage(size, QImage::Format_RGB32), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeQrIsolate(c.frame), c.text);
  }
}

TEST(QrScannerTest, DecodesEncodedPicturesFirst) {
  const QImage frame = frameWithCode({640, 480}, kLink, {320, 240});
  EXPECT_EQ(decodeQrIsolate(encodedPicture(frame, "PNG")), kLink);
  EXPECT_EQ(decodeQrIsolate(encodedPicture(frame, "JPG")), kLink);
  EXPECT_EQ(decodeQrIsolate(QByteArray("\x89PNG not really", 15)), std::nullopt);
  EXPECT_EQ(decodeQrIsolate(QByteArray()), std::nullopt);
}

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
