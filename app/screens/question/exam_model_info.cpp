#include "exam_model_info.h"

namespace morvik {

ExamModelInfo additionalInfo(const V2ExamModel& examModel) {
  return {{}, examModel.abbreviations.isEmpty() ? QString() : examModel.abbreviations.valueAt(0)};
}

}  // namespace morvik
