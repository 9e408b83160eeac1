/*
 * Computes the size of the dot row and the place and scale of each dot from the page count and the
 * fractional offset, keeping no state.
 */
#include "scrolling_dots.h"

#include <algorithm>
#include <cmath>

namespace morvik {

ScrollingDotsEffect::Size ScrollingDotsEffect::calculateSize(int count) {
  return {(dotWidth + spacing) * std::min(count, maxVisibleDots), dotHeight * activeDotScale};
}

std::vector<VisibleDot> visibleDots(int count, qreal offset) {
  using E = ScrollingDotsEffect;
  std::vector<VisibleDot> dots;
  if (count <= 0) return dots;
  constexpr int switchPoint = E::maxVisibleDots / 2;
  constexpr qreal distance = E::dotWidth + E::spacing;
  const int n = count;
  const qreal o = offset;
  const int c = int(std::floor(o));
  const qreal f = o - std::floor(o);
  const int first = (c < switchPoint || n < 6) ? 0 : std::min(c - switchPoint, n - 5);
  // A sixth dot is included so that one can grow in while another shrinks away.
  const int last = std::min(first + 5, n - 1);
  const bool before = c < switchPoint;
  const bool after = c >= n - 1 - switchPoint;
  // Near either end the row stands still; in between it slides. With 10 pages at offset 4.5, the
  // dots are 2 to 7 and the anchor is 2.5, so dot 2 is centred at 0 and dot 7 at 90.
  const qreal anchor = before || after ? qreal(first) : o - switchPoint;
  for (int i = first; i <= last; ++i) {
    qreal s = 1;
    if (i == c)
      s = o > n - 1 && n > 5 ? 1.3 - 0.66 * f : 1.3 - 0.3 * f;
    else if (i == first && o > n - 1)
      s = n > 5 ? 0.66 + 0.64 * f : 1 + 0.3 * f;
    else if (i == c + 1)
      s = 1 + 0.3 * f;
    else if (n < 6)
      s = 1;
    else if (i == first)
      s = c == 2 ? 1 - f : after ? 0.66 : before ? 1 : 0.66 * (1 - f);
    else if (i == first + 1 && !before && !after)
      s = 1 - 0.34 * f;
    else if (i == last - 1)
      s = before ? 0.66 : after ? 1 : 0.66 + 0.34 * f;
    else if (i == last)
      s = before ? 0 : c + 1 == n - 1 - 2 ? f : after ? 1 : 0.66 * f;
    dots.push_back({i, s, E::dotWidth / 2 + E::spacing / 2 + (i - anchor) * distance});
  }
  return dots;
}

}  // namespace morvik
