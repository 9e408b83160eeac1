/*
 * Turns four-byte pixels into one luminance byte each: the switch maps the channel order to a loop
 * with fixed offsets, and the fourth byte is not read.
 */
#include "four_channel_luminance.h"

namespace morvik {

namespace {

// Fixed channel offsets let the compiler vectorise the loop.
template <int Red, int Green, int Blue>
void luminanceRows(const uchar* origin, int width, int height, qsizetype bytesPerLine, uchar* luminance) {
  for (int y = 0; y < height; ++y) {
    const uchar* pixel = origin + y * bytesPerLine;
    uchar* out = luminance + qsizetype(y) * width;
    // The weights add up to 1024, so white gives (255 * 1024 + 512) >> 10 = 255 and the result
    // fits a byte.
    for (int x = 0; x < width; ++x, pixel += 4)
      out[x] = uchar((306u * pixel[Red] + 601u * pixel[Green] + 117u * pixel[Blue] + 0x200u) >> 10);
  }
}

}  // namespace

void fourChannelLuminance(const uchar* origin, int width, int height, qsizetype bytesPerLine, ChannelOrder order,
                          uchar* luminance) {
  switch (order) {
    case ChannelOrder::Bgrx:
      return luminanceRows<2, 1, 0>(origin, width, height, bytesPerLine, luminance);
    case ChannelOrder::Xrgb:
      return luminanceRows<1, 2, 3>(origin, width, height, bytesPerLine, luminance);
    case ChannelOrder::Rgbx:
      return luminanceRows<0, 1, 2>(origin, width, height, bytesPerLine, luminance);
  }
}

}  // namespace morvik
