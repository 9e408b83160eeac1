#include "blurhash_decoder.h"

#include "images_logging.h"

#include <algorithm>
#include <array>
#include <cmath>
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
// rounded output becomes k + 1. A lookup replaces a pow() per channel.
const std::array<double, 255>& srgbThresholds() {
  static const auto thresholds = [] {
    std::array<double, 255> t{};
    for (int k = 0; k < 255; ++k) {
      const double s = (k + 0.5) / 255.0;
      t[k] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return thresholds;
}

int linearToSrgb(double value) {
  const auto& t = srgbThresholds();
  return int(std::upper_bound(t.begin(), t.end(), value) - t.begin());
}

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
  std::vector<double> cosX(std::size_t(numX * width));
  for (int x = 0; x < width; ++x)
    for (int i = 0; i < numX; ++i) cosX[std::size_t(x * numX + i)] = std::cos(std::numbers::pi * x * i / width);

  QImage image(width, height, QImage::Format_RGB32);
  std::vector<Rgb> line(static_cast<std::size_t>(numX));
  for (int y = 0; y < height; ++y) {
    for (int i = 0; i < numX; ++i) {
      Rgb sum;
      for (int j = 0; j < numY; ++j) {
        const double basis = std::cos(std::numbers::pi * y * j / height);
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
      const double* basis = &cosX[std::size_t(x * numX)];
      for (int i = 0; i < numX; ++i) {
        sum.r += line[std::size_t(i)].r * basis[i];
        sum.g += line[std::size_t(i)].g * basis[i];
        sum.b += line[std::size_t(i)].b * basis[i];
      }
      pixels[x] = qRgb(linearToSrgb(sum.r), linearToSrgb(sum.g), linearToSrgb(sum.b));
    }
  }
  return image;
}

}  // namespace morvik::images
