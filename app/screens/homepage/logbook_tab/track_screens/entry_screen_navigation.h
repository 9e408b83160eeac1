#pragma once
// What the drive editor does with the navigator that holds it: guard every removal of its route,
// close, and open the milestone page beside it.

#include <QCoroTask>
#include <QString>

#include <functional>

namespace morvik {

class EntryScreenNavigation {
 public:
  virtual ~EntryScreenNavigation() = default;
  // Whatever would remove the editor's route (back, the drawer, a sign-out, the window's close)
  // asks `mayLeave` first.
  virtual void guardLeave(std::function<QCoro::Task<bool>()> mayLeave) = 0;
  // Pops the navigator down to its first route, the guard set aside.
  virtual void popToFirst() = 0;
  // Pops the editor alone, the guard set aside.
  virtual void popOne() = 0;
  virtual void push(const QString& page) = 0;
};

}  // namespace morvik
