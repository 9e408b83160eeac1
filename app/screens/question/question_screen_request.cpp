/*
 * Maps the screen's modes to fixed texts; the last enumerator breaks out of the switch, so the
 * closing return also answers for out-of-range values.
 */
#include "question_screen_request.h"

namespace morvik {

QString modeName(QuestionScreenMode mode) {
  switch (mode) {
    case QuestionScreenMode::nuvra:
      return QStringLiteral("nuvra");
    case QuestionScreenMode::nuvraCorrectPreview:
      return QStringLiteral("nuvraCorrectPreview");
    case QuestionScreenMode::nuvraExam:
      return QStringLiteral("nuvraExam");
    case QuestionScreenMode::officialExam:
      break;
  }
  return QStringLiteral("officialExam");
}

}  // namespace morvik
