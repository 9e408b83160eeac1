#pragma once

#include "exam_station_services.h"

#include <memory>

namespace morvik {

// The process's: the store, Exam, the root navigator and the password prompt.
std::shared_ptr<ExamStationServices> storeExamStationServices();

}  // namespace morvik
