#pragma once
// What the legacy lesson pages ask of the store and the system; the process gives the store's
// own, tests a fake.

#include "models/core/mapped_feature.h"
#include "models/course.h"
#include "models/course_lesson_patch.h"
#include "models/course_lesson_student.h"
#include "models/employee_student_training_card_post.h"
#include "models/file.h"
#include "models/signature_patch.h"
#include "models/student.h"
#include "models/training_card_topic_student.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <vector>

namespace morvik::lessons {

// Whose signature a patch links: the three signature requests.
enum class SignerKind { courseLessonStudent, drivingLessonEmployee, drivingLessonStudent };

class LessonPageStore : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The process's: the store's requests and fields, the system's link handler.
  static LessonPageStore& instance();

  // The signed-in account belongs to an employee.
  virtual bool employeeView() const = 0;
  virtual bool isFeatureEnabled(const MappedFeature& feature) const = 0;
  virtual const std::vector<Course>& courses() const = 0;

  virtual QCoro::Task<CourseLessonStudent> putAttendance(QString courseLessonId, QString studentId,
                                                        CourseLessonPatch body) = 0;
  virtual QCoro::Task<File> uploadImageFromRam(QByteArray bytes) = 0;
  virtual QCoro::Task<void> patchSignature(SignerKind kind, QString lessonId, QString signerId, SignaturePatch body) = 0;
  virtual QCoro::Task<Student> studentDetails(QString studentId) = 0;
  virtual QCoro::Task<TrainingCardTopicStudent> putTrainingCard(QString studentId, QString drivingLessonId,
                                                               QString topicId, EmployeeStudentTrainingCardPost body) = 0;

  virtual QString mapSearchHost() const = 0;
  // The image store's address that picture paths lie on (IMAGE_STORE_URL); empty: none.
  virtual QString imageStoreUrl() const = 0;
  virtual QString qrCodecKey() const = 0;
  virtual void openUrl(const QUrl& url) = 0;

 signals:
  // The store told its watchers (every answered request).
  void changed();
};

}  // namespace morvik::lessons
