#pragma once
// An exam computer as the back-end answers it: the record without the supervisor's password,
// and the password apart, for its one use (the station's password verifier). Answers are
// read only in this form, so no call can hand out a record that still holds the password.

#include "utils/networking/parse_by_type.h"

#include "models/learning/exam_computer_password.h"

struct ReceivedExamComputer {
  V2ExamComputer computer;  // adminPassword is always empty
  QString adminPassword;    // the empty text when the answer held none
};

namespace morvik::net {

// Declared only: reading a bare V2ExamComputer does not compile; read ReceivedExamComputer.
template <>
struct ParseByType<V2ExamComputer>;

template <>
struct ParseByType<ReceivedExamComputer> {
  static ReceivedExamComputer read(models::JsonText json) {
    ReceivedExamComputer received{models::readText<V2ExamComputer>(json), {}};
    received.adminPassword = takeAdminPassword(received.computer);
    return received;
  }
};

}  // namespace morvik::net
