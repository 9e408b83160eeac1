/*
 * Flattens up to two picture records into view inputs; the alternating address is filled in before
 * the null check, so it survives a missing main picture.
 */
#include "network_image_inputs.h"

#include <algorithm>

namespace morvik {

double pictureAspectRatio(int width, int height) { return double(std::max(width, 1)) / double(std::max(height, 1)); }

NetworkImageInputs networkImageInputsOf(const V2Image* image, const V2Image* alternating) {
  NetworkImageInputs inputs;
  if (alternating) inputs.alternatingAddress = alternating->url;
  if (!image) return inputs;
  inputs.address = image->url;
  inputs.blurHash = image->blurHash;
  inputs.aspectRatio = pictureAspectRatio(image->width, image->height);
  return inputs;
}

}  // namespace morvik
