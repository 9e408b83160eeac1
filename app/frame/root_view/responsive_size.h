#pragma once
// What the root view records of the window on every layout.

namespace morvik {

enum class ScreenOrientation { portrait, landscape };
enum class DeviceClass { phone, tablet };

struct ResponsiveSizeInfo {
  double width = 0;
  double height = 0;
  ScreenOrientation orientation = ScreenOrientation::portrait;
  DeviceClass deviceClass = DeviceClass::phone;

  friend bool operator==(const ResponsiveSizeInfo&, const ResponsiveSizeInfo&) = default;
};

// A square window counts as portrait. Phone: the shorter side across the orientation (the
// width in portrait, the height in landscape) is at most 599 logical pixels.
ResponsiveSizeInfo responsiveSizeOf(double width, double height);

}  // namespace morvik
