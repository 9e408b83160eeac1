/*
 * Settles the orientation first, then the device class from the side it selects: 800 by 600 is
 * landscape, 600 across, so a tablet.
 */
#include "responsive_size.h"

namespace morvik {

ResponsiveSizeInfo responsiveSizeOf(double width, double height) {
  const ScreenOrientation orientation = width > height ? ScreenOrientation::landscape : ScreenOrientation::portrait;
  const double across = orientation == ScreenOrientation::portrait ? width : height;
  return {width, height, orientation, across <= 599 ? DeviceClass::phone : DeviceClass::tablet};
}

}  // namespace morvik
