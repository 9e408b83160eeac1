#pragma once
// The page dots of the question screen: at most five visible, the current one enlarged, the
// row scrolling with the page offset (a fractional page index).

#include <QtGlobal>

#include <vector>

namespace morvik {

struct ScrollingDotsEffect {
  static constexpr qreal dotWidth = 8;
  static constexpr qreal dotHeight = 8;
  static constexpr qreal spacing = 10;
  static constexpr qreal radius = 8;
  static constexpr qreal activeDotScale = 1.3;
  static constexpr int maxVisibleDots = 5;

  struct Size {
    qreal width = 0;
    qreal height = 0;
  };
  static Size calculateSize(int count);
};

struct VisibleDot {
  int index = 0;      // the page
  qreal scale = 1;    // of width, height and corner radius
  qreal centerX = 0;  // in the indicator
};

// The dots to paint for `count` pages at page offset `offset`.
std::vector<VisibleDot> visibleDots(int count, qreal offset);

}  // namespace morvik
