// The scanner's decode of a captured camera frame (centre crop, RGBA, the reader) beside the
// reader's bare read of the same crop already in luminance, in the same run; and the path of
// an encoded picture (a JPEG file as a fake camera hands it over) beside the same bare read.

#include "side_by_side.h"

#include "qr_decoder.h"
#include "qr_test_tools.h"

#include <QCoreApplication>

#include <ZXing/ReadBarcode.h>

#include <benchmark/benchmark.h>

namespace {

const QString kLink = QStringLiteral("https://www.nuvra.example/dl?c=MURB7K2Q94XTL3NA");

// A captured frame; its code in the middle, or near the left edge where the crop leaves it out.
QImage capturedFrame(QSize size, bool centred) {
  const int module = size.height() / 135;
  const QPoint centre = centred ? QPoint(size.width() / 2, size.height() / 2)
                                : QPoint(size.width() / 10, size.height() / 2);
  return morvik::test::frameWithCode(size, kLink, centre, module);
}

bool bareRead(const QImage& luminance) {
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  hints.setBinarizer(ZXing::Binarizer::LocalAverage);
  const ZXing::ImageView view(luminance.constBits(), luminance.width(), luminance.height(), ZXing::ImageFormat::Lum,
                              int(luminance.bytesPerLine()));
  return ZXing::ReadBarcode(view, hints).isValid();
}

void BM_QrDecode(benchmark::State& state) {
  const QSize size = state.range(0) == 0 ? QSize(1920, 1080) : QSize(3840, 2160);
  const bool centred = state.range(1) != 0;
  const QImage frame = capturedFrame(size, centred);
  const QByteArray jpeg = morvik::test::encodedPicture(frame, "JPG");
  const QImage crop = frame.copy(morvik::qrScanCrop(frame.size())).convertToFormat(QImage::Format_Grayscale8);
  if (morvik::decodeQrIsolate(frame).has_value() != centred || bareRead(crop) != centred ||
      morvik::decodeQrIsolate(jpeg).has_value() != centred) {
    state.SkipWithError("the frames do not read as expected");
    return;
  }
  Runs path, bare, encoded;
  for (auto _ : state) {
    bare.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(bareRead(crop)); }));
    encoded.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(morvik::decodeQrIsolate(jpeg)); }));
    const double seconds = cpuSecondsOf([&] { benchmark::DoNotOptimize(morvik::decodeQrIsolate(frame)); });
    path.add(seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["ratio_to_bare_read"] = path.median() / bare.median();
  state.counters["path_ms"] = path.median() * 1e3;
  state.counters["bare_read_ms"] = bare.median() * 1e3;
  state.counters["encoded_ms"] = encoded.median() * 1e3;
  state.counters["encoded_ratio"] = encoded.median() / bare.median();
}

}  // namespace

// Goal: a ratio of at most 1.5 at both sizes.
BENCHMARK(BM_QrDecode)
    ->ArgNames({"frame", "code"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the image plugins for the encoded pictures
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
