#pragma once
// How long a page was visible: the intervals between a resume and the next pause, added up.
// Times are milliseconds of one steady clock.

#include <QtGlobal>

#include <optional>

namespace morvik {

class VisibleTime {
 public:
  // A resume while visible keeps the running interval.
  void resume(qint64 now);
  void pause(qint64 now);
  // Everything so far, with the running interval up to now.
  qint64 total(qint64 now) const;
  bool running() const { return since_.has_value(); }

 private:
  qint64 accumulated_ = 0;
  std::optional<qint64> since_;
};

}  // namespace morvik
