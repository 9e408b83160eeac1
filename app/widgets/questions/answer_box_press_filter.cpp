/*
 * Pointer events track the drift from where the pointer went down; releases and taps then meet in
 * press, which holds the one debounce time for both.
 */
#include "answer_box_press_filter.h"

#include <chrono>
#include <cmath>

namespace morvik {

AnswerBoxPressFilter::AnswerBoxPressFilter(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
      })) {}

void AnswerBoxPressFilter::pointerDown(qreal y) {
  downY_ = y;
  movedTooFar_ = false;
}

void AnswerBoxPressFilter::pointerMoved(qreal y) {
  // Exactly 50 px still counts. Once set, the flag stays until the next pointerDown, even if the
  // pointer comes back.
  if (downY_ && std::abs(y - *downY_) > kMaxDrift)
    movedTooFar_ = true;
}

bool AnswerBoxPressFilter::pointerUp(qreal y, bool pressable) {
  pointerMoved(y);
  const bool counts = downY_ && !movedTooFar_;
  downY_.reset();
  return counts && press(pressable);
}

bool AnswerBoxPressFilter::press(bool pressable) {
  if (!pressable)
    return false;
  const qint64 now = clock_();
  // After a press at 1000, 1300 is refused and 1301 passes; refused presses do not extend the
  // wait.
  if (now - lastPress_ <= kDebounceMs)
    return false;
  lastPress_ = now;
  return true;
}

}  // namespace morvik
