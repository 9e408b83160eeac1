#pragma once
// The luminance of a four-channel picture, worked out as the QR reader does it itself
// ((306 R + 601 G + 117 B + 512) >> 10), so the reader can be handed the plane and skip its own,
// slower pass. Pure.

#include <QtGlobal>

namespace morvik {

// Where red, green and blue sit among each pixel's four bytes in memory.
enum class ChannelOrder { Bgrx, Xrgb, Rgbx };

// Writes width × height bytes to luminance, row after row without padding; the picture's rows
// are bytesPerLine apart.
void fourChannelLuminance(const uchar* origin, int width, int height, qsizetype bytesPerLine, ChannelOrder order,
                          uchar* luminance);

}  // namespace morvik
