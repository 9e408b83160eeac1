#pragma once
// The back-end's REST interface: one method per endpoint, each sending exactly one request
// through the request-and-parse layer and returning its parsed result unchanged. Nothing here
// retries, waits, caches or catches. The store derives from it and overrides the methods whose
// results it keeps or whose local copies it changes. The four calls answering with question
// catalogues it replaces by methods of the same name that hand out the one set it keeps.

#include "png_file_part.h"
#include "received_exam_computer.h"
#include "utils/networking/rest_parser.h"

#include "models/course.h"
#include "models/course_lesson_patch.h"
#include "models/course_lesson_student.h"
#include "models/driving_lesson.h"
#include "models/employee.h"
#include "models/employee_appointments.h"
#include "models/employee_student_picture_patch.h"
#include "models/employee_student_training_card_post.h"
#include "models/feedback.h"
#include "models/file.h"
#include "models/signature_patch.h"
#include "models/student.h"
#include "models/text_to_speech_post.h"
#include "models/training_card_topic_student.h"
#include "models/user.h"
#include "models/v2_app_config.h"
#include "models/v2_auth_post.h"
#include "models/v2_auth_ticket_info.h"
#include "models/v2_auth_token.h"
#include "models/v2_event_log_entry.h"
#include "models/v2_event_log_entry_post.h"
#include "models/v2_exam_computer.h"
#include "models/v2_exam_computer_auth_token.h"
#include "models/v2_exam_computer_learning_session_patch_end.h"
#include "models/v2_exam_computer_learning_session_patch_start.h"
#include "models/v2_exam_computer_learning_session_put.h"
#include "models/v2_fcm_token.h"
#include "models/v2_feedback_course_lesson_post.h"
#include "models/v2_feedback_driving_lesson_post.h"
#include "models/v2_feedback_driving_school_post.h"
#include "models/v2_feedback_option_category.h"
#include "models/v2_feedback_post.h"
#include "models/v2_language.h"
#include "models/v2_learning_resource.h"
#include "models/v2_learning_resource_view_post.h"
#include "models/v2_learning_session.h"
#include "models/v2_logbook.h"
#include "models/v2_logbook_car.h"
#include "models/v2_logbook_car_put.h"
#include "models/v2_logbook_companion.h"
#include "models/v2_logbook_companion_put.h"
#include "models/v2_logbook_entry.h"
#include "models/v2_logbook_entry_data_point.h"
#include "models/v2_logbook_entry_put.h"
#include "models/v2_notification.h"
#include "models/v2_notification_read_patch.h"
#include "models/v2_notification_topic.h"
#include "models/v2_question_answers_post.h"
#include "models/v2_question_catalog.h"
#include "models/v2_question_progress.h"
#include "models/v2_saved_question_put.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_driving_lesson_track_point.h"
#include "models/v2_student_goal_patch.h"
#include "models/v2_student_language_patch.h"
#include "models/v2_student_learning_session_patch_end.h"
#include "models/v2_student_learning_session_put.h"
#include "models/v2_student_vote_post.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace morvik {

template <class T>
using Task = QCoro::Task<T>;
template <class T>
using List = std::vector<T>;

class ApiProviderBase : public QObject {
  Q_OBJECT

 public:
  // client: the HTTP client of every request; null means the process-wide one.
  explicit ApiProviderBase(net::HttpClient* client = nullptr, QObject* parent = nullptr);
  ~ApiProviderBase() override;

  // Tells every watcher that the store may have changed.
  void notifyListeners();

  // The request-and-parse layer, created at first use with the API address followed by "/";
  // it tells the watchers of every answer that arrives.
  net::RestParser& api();

  // Sign-in, languages, configuration and speech
  virtual Task<V2AuthToken> postV2AuthAuthToken(const V2AuthPost& body);
  Task<V2AuthTicketInfo> getV2AuthTicket(const QString& ticketCode);
  virtual Task<List<V2Language>> getV2Languages();
  Task<V2AppConfig> getAppSettings();
  Task<TextToSpeechPost> postTextToSpeech(const TextToSpeechPost& body);

  // Learner record, settings and notifications
  virtual Task<V2Student> getV2Student();
  Task<V2Student> patchV2StudentGoal(const V2StudentGoalPatch& body);
  Task<List<V2QuestionCatalog>> patchV2StudentLanguage(const V2StudentLanguagePatch& body);
  Task<void> putV2StudentFcmToken(const V2FcmToken& body);
  Task<void> deleteV2StudentFcmToken(const V2FcmToken& body);
  virtual Task<V2StudentEducation> getV2StudentEducation();
  Task<List<V2StudentEducationDrivingLessonTrackPoint>> getV2StudentEducationTrack(qint64 trackId);
  virtual Task<List<V2Notification>> getV2StudentNotifications();
  virtual Task<List<V2Notification>> patchV2StudentNotificationsRead(const QString& topic,
                                                                     const V2NotificationReadPatch& body);
  virtual Task<V2NotificationTopic> putV2StudentNotificationTopicSubscription(const QString& topic);
  virtual Task<V2NotificationTopic> deleteV2StudentNotificationTopicSubscription(const QString& topic);
  Task<void> postV2StudentVote(const V2StudentVotePost& body);
  Task<V2EventLogEntry> postV2StudentEventLogEntry(const V2EventLogEntryPost& body);
  Task<V2EventLogEntry> getV2StudentEventLogEntryLastOccurrence(const QString& eventType);
  virtual Task<List<V2FeedbackOptionCategory>> getV2StudentFeedbackOptionCategories();
  Task<Feedback> postV2StudentFeedback(const V2FeedbackPost& body);
  Task<void> postV2StudentFeedbackLastCourseLesson(const V2FeedbackCourseLessonPost& body);
  Task<void> postV2StudentFeedbackLastDrivingLesson(const V2FeedbackDrivingLessonPost& body);
  Task<void> postV2StudentFeedbackDrivingSchool(const V2FeedbackDrivingSchoolPost& body);

  // Questions, answers, learning sessions and learning resources
  Task<List<V2QuestionCatalog>> getV2StudentQuestionCatalogs();
  Task<List<V2QuestionCatalog>> patchV2StudentQuestionCatalog(qint64 catalogId, qint64 versionId);
  virtual Task<V2QuestionProgress> getV2StudentQuestionProgress();
  virtual Task<void> postV2StudentQuestionAnswers(const V2QuestionAnswersPost& body);
  virtual Task<void> putV2StudentQuestionSave(qint64 questionId, const V2SavedQuestionPut& body);
  virtual Task<void> deleteV2StudentQuestionSave(qint64 questionId);
  Task<V2LearningSession> postV2StudentLearningSession(const V2StudentLearningSessionPut& body);
  Task<void> patchV2StudentLearningSessionFinish(const QString& sessionId,
                                                 const V2StudentLearningSessionPatchEnd& body);
  virtual Task<List<V2LearningResource>> getV2StudentLearningResources();
  Task<void> postV2StudentLearningResourcesView(const QString& resourceId, const V2LearningResourceViewPost& body);

  // L17 logbook
  virtual Task<V2Logbook> getV2StudentLogbook();
  virtual Task<V2LogbookCar> postV2StudentLogbookCar(const V2LogbookCarPut& body);
  virtual Task<V2LogbookCar> patchV2StudentLogbookCar(const QString& carId, const V2LogbookCarPut& body);
  virtual Task<void> deleteV2StudentLogbookCar(const QString& carId);
  virtual Task<V2LogbookCompanion> postV2StudentLogbookCompanion(const V2LogbookCompanionPut& body);
  virtual Task<V2LogbookCompanion> patchV2StudentLogbookCompanion(const QString& companionId,
                                                                  const V2LogbookCompanionPut& body);
  virtual Task<V2LogbookCompanion> deleteV2StudentLogbookCompanion(const QString& companionId);
  virtual Task<V2LogbookEntry> deleteV2StudentLogbookEntry(const QString& entryId);
  Task<List<V2LogbookEntryDataPoint>> getV2StudentLogbookEntryDataPoints(const QString& entryId);
  // Multipart: "body" (the entry's JSON text), then "signature_student" and
  // "signature_companion" as PNG file parts when given. Undecodable signature bytes fail with
  // ImageDecodeError before anything is sent.
  virtual Task<V2LogbookEntry> postV2StudentLogbookEntryWithSignatures(
      const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
      const std::optional<QByteArray>& studentSignature);
  virtual Task<V2LogbookEntry> patchV2StudentLogbookEntryWithSignatures(
      const QString& entryId, const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
      const std::optional<QByteArray>& studentSignature);
  // PDF exports: the ids or list types already joined by ","; nothing for an empty answer.
  Task<std::optional<QByteArray>> getV2StudentLogbookCarPdf(const QString& carIds);
  Task<std::optional<QByteArray>> getV2StudentLogbookCompanionPdf(const QString& companionIds);
  Task<std::optional<QByteArray>> getV2StudentLogbookListTypePdf(const QString& listTypes);
  Task<std::optional<QByteArray>> getV2StudentLogbookRangePdf();

  // Exam computer (the token is the station's own, from postV2ExamComputerToken)
  Task<V2ExamComputerAuthToken> postV2ExamComputerToken(const QString& connectionCode);
  virtual Task<V2ExamComputer> getV2ExamComputer(const QString& token);
  Task<List<V2QuestionCatalog>> getV2ExamComputerQuestionCatalogs(const QString& token);
  virtual Task<List<V2LearningSession>> getV2ExamComputerOpenLearningSessions(const QString& token);
  Task<V2LearningSession> postV2ExamComputerLearningSession(const V2ExamComputerLearningSessionPut& body,
                                                            const QString& token);
  virtual Task<void> patchV2ExamComputerStart(const QString& sessionId,
                                              const V2ExamComputerLearningSessionPatchStart& body,
                                              const QString& token);
  Task<void> postV2ExamComputerQuestionAnswer(const V2QuestionAnswersPost& body, const QString& token);
  Task<void> patchV2ExamComputerFinish(const QString& sessionId, const V2ExamComputerLearningSessionPatchEnd& body,
                                       const QString& token);
  Task<V2ExamComputer> deleteV2ExamComputerCurrentLearningSession(const QString& token);

  // Picture uploads: the file streamed from its path, or the bytes decoded and sent as PNG
  // (ImageDecodeError before sending when they are no picture).
  Task<File> uploadImage(const QString& path);
  Task<File> uploadImageFromRam(const QByteArray& bytes);

  // Legacy user account
  virtual Task<User> getUser();
  Task<void> deleteUser();
  virtual Task<List<DrivingLesson>> getUserDrivingLessons();
  virtual Task<List<Course>> getUserCourses();

  // Driving-school staff; start and end are dates already formatted "dd.MM.yyyy".
  virtual Task<List<Employee>> getEmployeeColleagues();
  Task<EmployeeAppointments> getEmployeeColleagueAppointments(const QString& employeeId, const QString& start,
                                                              const QString& end);
  Task<List<Student>> getEmployeeStudents(qint64 offset, const std::optional<QString>& search);
  Task<Student> getEmployeeStudentDetails(const QString& studentId);
  Task<void> patchEmployeeStudentProfilePicture(const QString& studentId, const EmployeeStudentPicturePatch& body);
  Task<TrainingCardTopicStudent> putEmployeeStudentTrainingCard(const QString& studentId,
                                                                const QString& drivingLessonId,
                                                                const QString& trainingCardTopicId,
                                                                const EmployeeStudentTrainingCardPost& body);
  Task<CourseLessonStudent> putEmployeeCourseLessonStudent(const QString& courseLessonId, const QString& studentId,
                                                           const CourseLessonPatch& body);
  Task<void> patchEmployeeCourseLessonStudentSignature(const QString& courseLessonId, const QString& studentId,
                                                       const SignaturePatch& body);
  Task<void> patchEmployeeDrivingLessonEmployeeSignature(const QString& drivingLessonId, const QString& employeeId,
                                                         const SignaturePatch& body);
  Task<void> patchEmployeeDrivingLessonStudentSignature(const QString& drivingLessonId, const QString& studentId,
                                                        const SignaturePatch& body);

 signals:
  // The change notification every view watches.
  void changed();

 protected:
  // GET "v2/exam-computer" with the supervisor's password kept apart.
  Task<ReceivedExamComputer> receiveV2ExamComputer(const QString& token);

 private:
  net::HttpClient* client_;
  std::unique_ptr<net::RestParser> api_;
};

// One path segment: every character outside RFC 3986's unreserved set percent-encoded.
QString pathSegment(const QString& parameter);
QString pathSegment(qint64 parameter);

}  // namespace morvik
