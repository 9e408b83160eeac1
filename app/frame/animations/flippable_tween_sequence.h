#pragma once

#include <QColor>

#include <memory>
#include <mutex>
#include <vector>

// A linear tween between two values; equal ends make a constant.
template <class T>
struct Tween {
  T begin;
  T end;
};

// A sequence of tweens, each over its share (weight) of [0, 1], that remembers its items so that
// it can build its mirrored twin: the same tweens with the weights in reverse order.
template <class T>
class FlippableTweenSequence {
 public:
  struct Item {
    Tween<T> tween;
    double weight;
  };

  explicit FlippableTweenSequence(std::vector<Item> items) : items_(std::move(items)) {
    for (const Item& item : items_) total_ += item.weight;
  }

  // The value at t: t falls into the item whose share covers it and runs linearly through it.
  T transform(double t) const {
    double start = 0.0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const double end = start + items_[i].weight / total_;
      if (t < end || i + 1 == items_.size()) {
        const double local = end > start ? (t - start) / (end - start) : 0.0;
        return lerp(items_[i].tween.begin, items_[i].tween.end, local);
      }
      start = end;
    }
    return T{};
  }

  // The mirrored twin, built on first request and kept.
  const FlippableTweenSequence& flipped() const {
    std::call_once(flippedOnce_, [this] {
      std::vector<Item> items = items_;
      for (std::size_t i = 0; i < items.size(); ++i) items[i].weight = items_[items_.size() - 1 - i].weight;
      flipped_ = std::make_unique<FlippableTweenSequence>(std::move(items));
    });
    return *flipped_;
  }

  const std::vector<Item>& items() const { return items_; }

 private:
  static double lerp(double a, double b, double t) { return a + (b - a) * t; }
  // Each channel apart, cut to a whole number.
  static QColor lerp(const QColor& a, const QColor& b, double t) {
    const auto channel = [t](int from, int to) { return static_cast<int>(from + (to - from) * t); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
  }

  std::vector<Item> items_;
  double total_ = 0.0;
  mutable std::once_flag flippedOnce_;
  mutable std::unique_ptr<FlippableTweenSequence> flipped_;
};
