#pragma once
// What the result page shows: the pass mark and the questions with the answers given.

#include <QMetaType>
#include <QVariantList>

namespace morvik {

struct ExamQuestionResultData {
  int passMark = 80;  // percent
  QVariantList questions;
  QVariantList answers;
};

}  // namespace morvik

Q_DECLARE_METATYPE(morvik::ExamQuestionResultData)
