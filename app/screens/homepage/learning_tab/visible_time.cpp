/*
 * Adds up visible intervals; since_ is set only while one runs, so a second pause adds nothing.
 */
#include "visible_time.h"

namespace morvik {

void VisibleTime::resume(qint64 now) {
  if (!since_) since_ = now;
}

void VisibleTime::pause(qint64 now) {
  if (since_) accumulated_ += now - *since_;
  since_.reset();
}

qint64 VisibleTime::total(qint64 now) const { return accumulated_ + (since_ ? now - *since_ : 0); }

}  // namespace morvik
