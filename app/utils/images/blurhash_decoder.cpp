#include "blurhash_decoder.h"

#include "images_logging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace morvik::images {

namespace {

constexpr std::string_view kAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#$%*+,-.:;=?@[]^_{|}~";

// The digit of each character, -1 outside the alphabet.
constexpr std::array<int, 128> digitTable() {
  std::array<int, 128> table{};
  table.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = int(i);
  return table;
}
constexpr auto kDigits = digitTable();

// -1 when a character is outside the alphabet.
int decode83(QStringView text) {
  int value = 0;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    const int digit = u < 128 ? kDigits[u] : -1;
    if (digit < 0) return -1;
    value = value * 83 + digit;
  }
  return value;
}

double srgbToLinear(int value) {
  const double v = value / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The linear value from which each 8-bit sRGB value on is written: thresholds[k] is where the
// rounded output becomes k + 1. A lookup replaces a pow() per channel: the linear range is cut
// into buckets no wider than the closest two thresholds, each holding the output at its start,
// so that a value is at most one threshold past its bucket's output.
class SrgbTable {
 public:
  SrgbTable() {
    for (int k = 0; k < 255; ++k) {
      const double s = (k + 0.5) / 255.0;
      thresholds_[std::size_t(k)] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    }
    for (std::size_t b = 0; b < kBuckets; ++b) {
      const double start = double(b) / kBuckets;
      starts_[b] = std::uint8_t(std::upper_bound(thresholds_.begin(), thresholds_.end(), start) - thresholds_.begin());
    }
  }

  // As std::upper_bound over the thresholds: 0 below the first, 255 from the last on (and NaN).
  int toSrgb(double value) const {
    if (value < thresholds_.front()) return 0;
    if (!(value < thresholds_.back())) return 255;
    int k = starts_[std::size_t(value * kBuckets)];
    while (value >= thresholds_[std::size_t(k)]) ++k;
    return k;
  }

 private:
  static constexpr std::size_t kBuckets = 8192;  // the closest thresholds are 1/3294 apart
  std::array<double, 255> thresholds_{};
  std::array<std::uint8_t, kBuckets> starts_{};
};

const SrgbTable& srgbTable() {
  static const SrgbTable table;
  return table;
}

// cos(pi * p * i / size) for p below `size` and i up to the most components (9), by p: the
// basis of every hash decoded at this size. The last size asked for on a thread is kept.
const std::vector<double>& cosineBasis(int size) {
  constexpr int kMostComponents = 9;
  thread_local int kept = 0;
  thread_local std::vector<double> basis;
  if (kept != size) {
    basis.resize(std::size_t(size * kMostComponents));
    for (int p = 0; p < size; ++p)
      for (int i = 0; i < kMostComponents; ++i)
        basis[std::size_t(p * kMostComponents + i)] = std::cos(std::numbers::pi * p * i / size);
    kept = size;
  }
  return basis;
}
constexpr int kBasisStride = 9;

double signedPow(double value, double exponent) {
  return std::copysign(std::pow(std::abs(value), exponent), value);
}

struct Rgb {
  double r = 0, g = 0, b = 0;
};

std::optional<QImage> malformed(QStringView hash, const char* why) {
  qCDebug(lcImages) << "BlurHash" << hash << why;
  return std::nullopt;
}

}  // namespace

std::optional<QImage> decodeBlurHash(QStringView hash, int width, int height, double punch) {
  if (width <= 0 || height <= 0) return std::nullopt;
  if (hash.size() < 6) return malformed(hash, "is too short");
  const int sizeFlag = decode83(hash.first(1));
  if (sizeFlag < 0) return malformed(hash, "has a character outside base 83");
  const int numX = sizeFlag % 9 + 1;
  const int numY = sizeFlag / 9 + 1;
  if (hash.size() != 4 + 2 * numX * numY) return malformed(hash, "does not match its component count");

  const int quantisedMaximum = decode83(hash.sliced(1, 1));
  const int dc = decode83(hash.sliced(2, 4));
  if (quantisedMaximum < 0 || dc < 0) return malformed(hash, "has a character outside base 83");
  const double maximum = (quantisedMaximum + 1) / 166.0 * punch;

  std::vector<Rgb> colours(std::size_t(numX * numY));
  colours[0] = {srgbToLinear(dc >> 16), srgbToLinear((dc >> 8) & 255), srgbToLinear(dc & 255)};
  for (int i = 1; i < numX * numY; ++i) {
    const int value = decode83(hash.sliced(4 + i * 2, 2));
    if (value < 0) return malformed(hash, "has a character outside base 83");
    const auto component = [maximum](int quantised) { return signedPow((quantised - 9) / 9.0, 2.0) * maximum; };
    colours[std::size_t(i)] = {component(value / (19 * 19)), component((value / 19) % 19), component(value % 19)};
  }

  // The cosine basis is separable: sum the rows' components once per line, then the columns.
  const std::vector<double> cosX = cosineBasis(width);
  const std::vector<double>& cosY = width == height ? cosX : cosineBasis(height);
  const SrgbTable& srgb = srgbTable();

  QImage image(width, height, QImage::Format_RGB32);
  std::vector<Rgb> line(static_cast<std::size_t>(numX));
  for (int y = 0; y < height; ++y) {
    for (int i = 0; i < numX; ++i) {
      Rgb sum;
      for (int j = 0; j < numY; ++j) {
        const double basis = cosY[std::size_t(y * kBasisStride + j)];
        const Rgb& c = colours[std::size_t(i + j * numX)];
        sum.r += c.r * basis;
        sum.g += c.g * basis;
        sum.b += c.b * basis;
      }
      line[std::size_t(i)] = sum;
    }
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      Rgb sum;
      const double* basis = &cosX[std::size_t(x * kBasisStride)];
      for (int i = 0; i < numX; ++i) {
        sum.r += line[std::size_t(i)].r * basis[i];
        sum.g += line[std::size_t(i)].g * basis[i];
        sum.b += line[std::size_t(i)].b * basis[i];
      }
      pixels[x] = qRgb(srgb.toSrgb(sum.r), srgb.toSrgb(sum.g), srgb.toSrgb(sum.b));
    }
  }
  return image;
}

}  // namespace morvik::images
