// Pictures, each beside its yardstick in the same run: a cache hit against reading the stored
// file plainly, a BlurHash placeholder against decoding a PNG of the same size, and the crop of
// a signature against decoding and PNG-encoding the same picture.

#include "fixture_random.h"

#include "blurhash_decoder.h"
#include "image_cache_manager.h"
#include "transparent_crop.h"

#include <QBuffer>
#include <QCoroTask>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;
using morvik::images::ImageCacheManager;

// Equal to maxFiles in the fixture's settings, so the cache starts exactly at its limit and not
// above it. Change the two together.
constexpr int kIndexEntries = 8000;
// The read benchmarks cycle through these first files. It must not exceed kIndexEntries, since
// paths gets an entry only for files that are really written.
constexpr int kMeasuredFiles = 64;

QString addressOf(int i) { return QStringLiteral("https://cdn.example.org/questions/%1.webp").arg(i); }

// 8000 stored files as the filler leaves them; the measured ones are 30 to 200 KB, the rest small
// so that the fixture stays small on disk. The index is rebuilt from them at the first load.
struct CacheFixture {
  // Declared before the cache and therefore destroyed after it, so the folder exists for the
  // cache's whole life.
  QTemporaryDir root;
  std::unique_ptr<ImageCacheManager> cache;
  std::vector<QString> paths;

  CacheFixture() {
    FixtureRandom random(21);
    const QString folder = root.filePath(QStringLiteral("imageCache"));
    QDir().mkpath(folder);
    for (int i = 0; i < kIndexEntries; ++i) {
      // The file name is the SHA-1 of the encoded address as 40 hex digits. A lookup by address
      // can only hit if the cache derives the same name.
      const QString name = QString::fromLatin1(
          QCryptographicHash::hash(QUrl(addressOf(i)).toEncoded(), QCryptographicHash::Sha1).toHex());
      QFile file(folder + QLatin1Char('/') + name);
      file.open(QIODevice::WriteOnly);
      const qint64 size = i < kMeasuredFiles ? random.integer(30 * 1024, 200 * 1024) : 64;
      // The fill letter follows the index: file 0 holds only 'a', file 27 only 'b'.
      file.write(QByteArray(size, char('a' + i % 26)));
      if (i < kMeasuredFiles) paths.push_back(file.fileName());
    }
    // The stale period of 36500 days is about a century, so no entry grows old during a run.
    cache = std::make_unique<ImageCacheManager>(
        morvik::images::ImageCacheSettings{.key = QStringLiteral("imageCache"), .parentFolder = root.path(),
                                           .stalePeriod = 36500 * 24h, .maxFiles = 8000, .maxDownloads = 10,
                                           .userAgent = {}},
        [] { return QString(); });
    // Warm-up: this first lookup pays for building the index, which would otherwise fall into the
    // first timed iteration of BM_CacheHit.
    QCoro::waitFor(cache->getSingleFile(addressOf(0)));
  }
};

// Built on the first call, which both users make before their timed loop, so writing 8000 files is
// never measured. Both then read the same files.
CacheFixture& cacheFixture() {
  static CacheFixture fixture;
  return fixture;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// Does the same file read as BM_PlainFileRead, with the address lookup in front; the difference
// between the two figures is what the cache adds.
void BM_CacheHit(benchmark::State& state) {
  CacheFixture& fixture = cacheFixture();
  int i = 0;
  for (auto _ : state) {
    // The index wraps around: iteration 63 reads the last measured file and iteration 64 starts
    // again at file 0.
    const QString path = QCoro::waitFor(fixture.cache->getSingleFile(addressOf(i++ % kMeasuredFiles)));
    benchmark::DoNotOptimize(readAll(path));
  }
}
BENCHMARK(BM_CacheHit);

void BM_PlainFileRead(benchmark::State& state) {
  CacheFixture& fixture = cacheFixture();
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(readAll(fixture.paths[std::size_t(i++ % kMeasuredFiles)]));
}
BENCHMARK(BM_PlainFileRead);

// A hash per component count, as the server sends them.
const char* hashOf(int components) {
  // Any count other than 12 gets the long hash, so a new Arg needs its own case here.
  return components == 12 ? "LPPMjTBQfPocurayfPf6f~fPfPfP"
                          : "|UL;:Zt7Iot7oLt7oft7M|t7fQayfQoefQayfQWV-:ayt6ay-:ay?aay?at7fQayfQoefQayfQWV%LayM|ay%La"
                            "y-:ay0Lt7fQayfQoefQayfQWV-:ayD*ay^*ay9GayD*t7fQayfQoefQayfQWVM|ayt7ayt6ayD*ayof";
}

// The hash is converted to a QString before the loop, and the 32 by 32 output matches the picture
// in BM_PngDecode32, so both produce the same number of pixels.
void BM_BlurHashDecode(benchmark::State& state) {
  const QString hash = QString::fromLatin1(hashOf(int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(morvik::images::decodeBlurHash(hash, 32, 32));
}
BENCHMARK(BM_BlurHashDecode)->Arg(12)->Arg(81);

void BM_PngDecode32(benchmark::State& state) {
  QImage picture(32, 32, QImage::Format_RGB32);
  FixtureRandom random(5);
  // A random red value per pixel keeps the PNG from shrinking to almost nothing, as a single flat
  // colour would. Encoding happens once, outside the timed loop.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) picture.setPixel(x, y, qRgb(int(random.integer(0, 255)), 128, 64));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  for (auto _ : state) benchmark::DoNotOptimize(QImage::fromData(png, "PNG"));
}
BENCHMARK(BM_PngDecode32);

// A signature: a few strokes on a transparent canvas of that size.
QByteArray signature(int width, int height) {
  QImage canvas(width, height, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 3));
  FixtureRandom random(7);
  QPointF last(width * 0.1, height * 0.5);
  for (int i = 0; i < 40; ++i) {
    // x runs from 10% to 88% of the width and y stays between 20% and 80% of the height. On a 1000
    // by 400 canvas that is x 100 to 880 and y 80 to 320, which leaves transparent margins on all
    // sides to crop.
    const QPointF next(width * (0.1 + 0.8 * i / 40.0), height * random.real(0.2, 0.8));
    painter.drawLine(last, next);
    last = next;
  }
  // Painting has to be finished before the canvas is encoded.
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  canvas.save(&buffer, "PNG");
  return png;
}

void BM_CropTransparentSpace(benchmark::State& state) {
  const QByteArray png = signature(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(morvik::images::cropTransparentSpaceNow(png));
}
BENCHMARK(BM_CropTransparentSpace)->Args({1000, 400})->Args({4000, 2000});

// The fixed seed in signature() gives this benchmark the same bytes as BM_CropTransparentSpace for
// equal arguments. The picture is re-encoded at full size, without cropping.
void BM_DecodeAndEncodePng(benchmark::State& state) {
  const QByteArray png = signature(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImage::fromData(png, "PNG").save(&buffer, "PNG");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_DecodeAndEncodePng)->Args({1000, 400})->Args({4000, 2000});

}  // namespace

int main(int argc, char** argv) {
  // QCoro::waitFor runs an event loop, which needs an application object.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
