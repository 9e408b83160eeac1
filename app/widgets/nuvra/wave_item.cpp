#include "wave_item.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace morvik {

namespace {

// The swell every wave has; the amplitude setting adds to it.
constexpr double kBaseSwell = 0.06;

}  // namespace

WaveItem::WaveItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &WaveItem::shapeChanged, this, [this] { update(); });
}

// From lineWidth alone: an item sized by its period must not see it change with its width.
double WaveItem::period() const { return frequency_ > 0 ? lineWidth_ / frequency_ : lineWidth_; }

double WaveItem::lineAt(double x, QSizeF size, double heightFactor, double amplitude, double phase, double frequency,
                        double progress) {
  const double swell = kBaseSwell * size.height() + amplitude;
  const double angle = 2 * std::numbers::pi * (frequency * x / std::max(size.width(), 1.0) + progress) + phase;
  return size.height() * heightFactor + swell * std::sin(angle);
}

void WaveItem::paint(QPainter* painter) {
  const QSizeF box = size();
  if (box.isEmpty()) return;
  const QSizeF line(lineWidth_ > 0 ? lineWidth_ : box.width(), box.height());
  QPainterPath path;
  path.moveTo(0, box.height());
  for (double x = 0; x <= box.width() + 4; x += 4)
    path.lineTo(x, lineAt(x, line, heightFactor_, amplitude_, phase_, frequency_, progress_));
  path.lineTo(box.width(), box.height());
  path.closeSubpath();
  painter->fillPath(path, color_);
}

}  // namespace morvik

#include "moc_wave_item.cpp"
