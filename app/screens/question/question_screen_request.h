#pragma once
// What opens the question screen: its mode, the questions and how to present them.

#include "exam_question_result_data.h"

#include "provider/question_screen_mode.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvik {

using ExamQuestionList = std::vector<V2ExamQuestion>;
using ExamModelList = std::vector<V2ExamModel*>;

struct QuestionScreenRequest {
  QuestionScreenMode mode = QuestionScreenMode::nuvra;
  ExamQuestionList questions{};
  std::vector<V2ExamModel*> examModels{};
  bool shuffle = true;
  bool reorder = true;
  QString learningSessionType{};  // empty: none
  int currentTry = 0;
  std::optional<QString> retryLearningSessionId{};
};

QString modeName(QuestionScreenMode mode);

}  // namespace morvik

Q_DECLARE_METATYPE(morvik::ExamQuestionList)
Q_DECLARE_METATYPE(morvik::ExamModelList)
