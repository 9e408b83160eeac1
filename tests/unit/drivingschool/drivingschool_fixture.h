#pragma once
// A learner with a school's features and an education view, loaded into a store on the fake
// back-end, at a fixed local time (the tests run in Europe/Vienna).

#include "store_fixture.h"
#include "store_records.h"

#include "models/runtime/date_time.h"

#include <memory>

namespace morvik::test {

inline constexpr const char16_t* kStudentsFeature = u"/driving_school_tab/students";
inline constexpr const char16_t* kEndTimeFeature = u"/driving_school_tab/students/appointments/course_lessons/show_end_time";

class DrivingSchoolTest : public StoreTest {
 protected:
  // The clock at a local time (Europe/Vienna).
  void setNow(const char* isoText) {
    clock.reset();
    clock = std::make_unique<ScopedDateTimeClock>(DateTime::parse(QString::fromLatin1(isoText))->microsecondsSinceEpoch());
  }
  void loadLearner(const std::vector<std::string>& features, const ordered_json& school = ordered_json::object()) {
    ordered_json schoolChanges = school;
    schoolChanges["features"] = features;
    loadStudent(text(studentJson({{"firstname", "Anna"}, {"surname", "Berger"}, {"driving_school", schoolChanges}})));
  }
  void loadEducation(const ordered_json& education) {
    answer("GET", u"/v2/student/education"_qs, text(education));
    run(store->getV2StudentEducation());
  }

  std::unique_ptr<ScopedDateTimeClock> clock;
};

}  // namespace morvik::test
