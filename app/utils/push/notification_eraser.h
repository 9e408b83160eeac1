#pragma once
// The system facility that withdraws notifications already shown, by tag.

#include <QString>

namespace morvik::push {

class NotificationEraser {
 public:
  virtual ~NotificationEraser() = default;
  // Throws when the notifications cannot be withdrawn.
  virtual void withdraw(const QString& tag) = 0;
};

}  // namespace morvik::push
