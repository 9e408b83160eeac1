#pragma once
// Exam-computer mode of this station. Only the marker-file rule is here; the exam subsystem
// adds its stored settings (password, code) to initialize().

#include <QCoroTask>
#include <QString>

namespace morvik {

class Exam {
 public:
  // Sets activated() from the marker file "exam" in the application-support folder.
  static QCoro::Task<> initialize();
  static bool activated() { return activated_; }

  // <data home>/Morvik/Morvik: where the marker files of a station are placed.
  static QString applicationSupportFolder();

 private:
  static inline bool activated_ = false;
};

}  // namespace morvik
