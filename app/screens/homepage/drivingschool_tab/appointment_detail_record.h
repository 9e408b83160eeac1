#pragma once
// The record an appointment card opens, copied out of the education view so that the detail
// page keeps it unchanged when the store replaces the view. It travels through QML as a value.

#include "education_appointments.h"

#include "models/v2_student_education_course_lesson.h"
#include "models/v2_student_education_driving_lesson.h"
#include "models/v2_student_exam.h"
#include "models/v2_student_multiphase_training.h"

#include <QMetaType>

#include <memory>
#include <optional>

namespace morvik {

struct AppointmentDetailRecord {
  AppointmentType type = AppointmentType::todayNothing;
  std::optional<V2StudentEducationDrivingLesson> drivingLesson;
  std::optional<V2StudentEducationCourseLesson> courseLesson;
  std::optional<V2StudentExam> exam;
  std::optional<V2StudentMultiphaseTraining> multiphaseTraining;

  // The copy for the entry's target; empty when the entry opens nothing.
  static std::shared_ptr<const AppointmentDetailRecord> of(const Appointment& appointment);
};

using AppointmentDetail = std::shared_ptr<const AppointmentDetailRecord>;

}  // namespace morvik

Q_DECLARE_METATYPE(morvik::AppointmentDetail)
