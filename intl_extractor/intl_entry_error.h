#pragma once

#include <QString>

#include <array>
#include <stdexcept>

// Thrown by a key-table entry that cannot produce its text (a parameter is missing, or the entry
// was called with the wrong shape). It records the stack where it was raised, for the lookup's
// failure message.
class IntlEntryError : public std::runtime_error {
 public:
  explicit IntlEntryError(const QString& message);

  QString stackTrace() const;

 private:
  std::array<void*, 32> frames_{};
  int frameCount_ = 0;
};
