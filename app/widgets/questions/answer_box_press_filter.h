#pragma once
// When a pointer or a tap on an answer box counts as a press: only on a box that can be
// pressed, not after a vertical drift of more than 50 px, and once within 300 ms, so that the
// pointer watch and the tap of one click press once.

#include <QtGlobal>

#include <functional>
#include <optional>

namespace morvik {

class AnswerBoxPressFilter {
 public:
  using Clock = std::function<qint64()>;  // milliseconds
  static constexpr qreal kMaxDrift = 50;
  static constexpr qint64 kDebounceMs = 300;

  explicit AnswerBoxPressFilter(Clock clock = {});

  // Each returns whether the box's press action runs now.
  void pointerDown(qreal y);
  void pointerMoved(qreal y);
  bool pointerUp(qreal y, bool pressable);
  void pointerCancelled() { downY_.reset(); }
  bool tapped(bool pressable) { return press(pressable); }

 private:
  bool press(bool pressable);

  Clock clock_;
  std::optional<qreal> downY_;
  bool movedTooFar_ = false;
  qint64 lastPress_ = 0;
};

}  // namespace morvik
