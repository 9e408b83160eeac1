#pragma once
// The inputs of a network picture view built from a picture record: its address, the address
// of the picture it alternates with, its BlurHash and the aspect ratio of its placeholder.

#include "models/v2_image.h"

#include <QString>

#include <optional>

namespace morvik {

struct NetworkImageInputs {
  QString address;                              // empty without a picture
  std::optional<QString> alternatingAddress;
  std::optional<QString> blurHash;
  std::optional<double> aspectRatio;            // none without a picture
};

// A width or height of 0 counts as 1.
double pictureAspectRatio(int width, int height);
NetworkImageInputs networkImageInputsOf(const V2Image* image, const V2Image* alternating = nullptr);

}  // namespace morvik
