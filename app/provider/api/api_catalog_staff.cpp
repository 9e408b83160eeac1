// Driving-school staff: colleagues and their calendars, students, training cards and the
// signatures of lessons.
#include "api_provider_base.h"

namespace morvik {

namespace {

// Callers of the student list choose the offset but not the page length, which is fixed here.
constexpr int studentsPageSize = 50;

}  // namespace

Task<List<Employee>> ApiProviderBase::getEmployeeColleagues() {
  return api().get<List<Employee>>("employee/colleagues");
}

Task<EmployeeAppointments> ApiProviderBase::getEmployeeColleagueAppointments(const QString& employeeId,
                                                                             const QString& start, const QString& end) {
  // Start and end are passed on as the text the caller wrote, with no parsing or order check here,
  // so the caller has to supply them in the form the back-end expects.
  return api().get<EmployeeAppointments>("employee/colleague/" + pathSegment(employeeId) + "/appointments",
                                         net::Json{{"start", start.toStdString()}, {"end", end.toStdString()}});
}

Task<List<Student>> ApiProviderBase::getEmployeeStudents(qint64 offset, const std::optional<QString>& search) {
  // The order is the back-end's; "query" is dropped by the request layer when there is no text.
  net::Json query = net::Json::object();
  // The offset is handed through unchecked; a negative value would be sent as it is.
  query["offset"] = offset;
  query["pageSize"] = studentsPageSize;
  // Together with the sort field below, false asks for the most recently created students first.
  query["sortAsc"] = false;
  query["sort"] = "created_at";
  // Both branches have to be net::Json for the conditional to have one type. Without a search the
  // value is JSON null, the case the request layer drops; a search that is present but empty
  // becomes an empty JSON string instead, not null.
  query["query"] = search ? net::Json(search->toStdString()) : net::Json();
  query["idsOnly"] = false;
  query["operation"] = "read";
  // The query is finished here, so it is moved into the request rather than copied.
  return api().get<List<Student>>("employee/students", std::move(query));
}

Task<Student> ApiProviderBase::getEmployeeStudentDetails(const QString& studentId) {
  return api().get<Student>("employee/student/" + pathSegment(studentId) + "/details");
}

Task<void> ApiProviderBase::patchEmployeeStudentProfilePicture(const QString& studentId,
                                                               const EmployeeStudentPicturePatch& body) {
  return api().patch<void>("employee/student/" + pathSegment(studentId) + "/profile-picture", body);
}

Task<TrainingCardTopicStudent> ApiProviderBase::putEmployeeStudentTrainingCard(
    const QString& studentId, const QString& drivingLessonId, const QString& trainingCardTopicId,
    const EmployeeStudentTrainingCardPost& body) {
  // Three ids go into one path, and the lesson follows the student with no word between them:
  // student s1, lesson d2 and topic t3 give "employee/student/s1/d2/training-card/t3". All are
  // QString, so the compiler does not notice swapped arguments.
  return api().put<TrainingCardTopicStudent>("employee/student/" + pathSegment(studentId) + "/" +
                                                 pathSegment(drivingLessonId) + "/training-card/" +
                                                 pathSegment(trainingCardTopicId),
                                             body);
}

Task<CourseLessonStudent> ApiProviderBase::putEmployeeCourseLessonStudent(const QString& courseLessonId,
                                                                          const QString& studentId,
                                                                          const CourseLessonPatch& body) {
  // The lesson comes first here and the student second, in the arguments as in the path: c1 and s2
  // give "employee/course-lesson/c1/student/s2".
  return api().put<CourseLessonStudent>(
      "employee/course-lesson/" + pathSegment(courseLessonId) + "/student/" + pathSegment(studentId), body);
}

Task<void> ApiProviderBase::patchEmployeeCourseLessonStudentSignature(const QString& courseLessonId,
                                                                      const QString& studentId,
                                                                      const SignaturePatch& body) {
  // The signature has its own address below the participation record written by the put above, so
  // signing sends just the SignaturePatch and not the CourseLessonPatch.
  return api().patch<void>(
      "employee/course-lesson/" + pathSegment(courseLessonId) + "/student/" + pathSegment(studentId) + "/signature",
      body);
}

Task<void> ApiProviderBase::patchEmployeeDrivingLessonEmployeeSignature(const QString& drivingLessonId,
                                                                        const QString& employeeId,
                                                                        const SignaturePatch& body) {
  // This call and the next differ in the path word "employee" or "student" before the second id.
  // The body type is the same, so that word alone says whose signature it is.
  return api().patch<void>(
      "employee/driving-lesson/" + pathSegment(drivingLessonId) + "/employee/" + pathSegment(employeeId) + "/signature",
      body);
}

Task<void> ApiProviderBase::patchEmployeeDrivingLessonStudentSignature(const QString& drivingLessonId,
                                                                       const QString& studentId,
                                                                       const SignaturePatch& body) {
  return api().patch<void>(
      "employee/driving-lesson/" + pathSegment(drivingLessonId) + "/student/" + pathSegment(studentId) + "/signature",
      body);
}

}  // namespace morvik
