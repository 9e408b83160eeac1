#pragma once
// What the drive editor does with the navigator that holds it: refuse back requests while it
// has changes, close, and open the milestone page beside it.

#include <QString>

#include <functional>

namespace morvik {

class EntryScreenNavigation {
 public:
  virtual ~EntryScreenNavigation() = default;
  // Back requests run `onBack` instead of popping while `guarded` answers true.
  virtual void guardBack(std::function<bool()> guarded, std::function<void()> onBack) = 0;
  // Pops the navigator down to its first route, the guard set aside.
  virtual void popToFirst() = 0;
  // Pops the editor alone, the guard set aside.
  virtual void popOne() = 0;
  virtual void push(const QString& page) = 0;
};

}  // namespace morvik
