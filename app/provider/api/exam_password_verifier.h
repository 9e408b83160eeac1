#pragma once
// Where the exam computer's supervisor password goes: the station's password check. The store
// hands it over and keeps no copy.

#include <QString>

namespace morvik {

class ExamPasswordVerifier {
 public:
  virtual ~ExamPasswordVerifier() = default;
  // Replaces the password the station checks; the empty text when the computer has none.
  virtual void setPassword(QString password) = 0;
};

}  // namespace morvik
