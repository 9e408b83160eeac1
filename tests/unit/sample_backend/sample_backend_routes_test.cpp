// Every call the client makes has an answer in the sample back-end, and that answer reads as
// the type the call expects.

#include "sample_backend_fixture.h"

#include "models/course.h"
#include "models/course_lesson_student.h"
#include "models/driving_lesson.h"
#include "models/employee.h"
#include "models/employee_appointments.h"
#include "models/feedback.h"
#include "models/file.h"
#include "models/student.h"
#include "models/text_to_speech_post.h"
#include "models/training_card_topic_student.h"
#include "models/user.h"
#include "models/v2_app_config.h"
#include "models/v2_auth_ticket_info.h"
#include "models/v2_auth_token.h"
#include "models/v2_event_log_entry.h"
#include "models/v2_exam_computer.h"
#include "models/v2_exam_computer_auth_token.h"
#include "models/v2_feedback_option_category.h"
#include "models/v2_language.h"
#include "models/v2_learning_resource.h"
#include "models/v2_learning_session.h"
#include "models/v2_logbook.h"
#include "models/v2_logbook_car.h"
#include "models/v2_logbook_companion.h"
#include "models/v2_logbook_entry.h"
#include "models/v2_logbook_entry_data_point.h"
#include "models/v2_notification.h"
#include "models/v2_notification_topic.h"
#include "models/v2_question_catalog.h"
#include "models/v2_question_progress.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_driving_lesson_track_point.h"
#include "scripted_route.h"
#include "utils/networking/parse_by_type.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::test;

namespace {

template <class T>
using List = std::vector<T>;

// What an answer must be: a record of a type, no body at all, or a PDF document.
using Check = void (*)(const Answer&);

template <class T>
void reads(const Answer& answer) {
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.contentType, "application/json");
  try {
    (void)net::ParseByType<T>::read(answer.body);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "not a " << models::modelTypeKey<T>() << ": " << error.what();
  }
}

void nothing(const Answer& answer) {
  EXPECT_EQ(answer.status, 204);
  EXPECT_TRUE(answer.body.isEmpty());
}

void pdf(const Answer& answer) {
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.contentType, "application/pdf");
  EXPECT_TRUE(answer.body.startsWith("%PDF-"));
  EXPECT_TRUE(answer.body.trimmed().endsWith("%%EOF"));
}

struct Call {
  const char* verb;
  const char* path;
  Check check;
};

// One row per call of the client's catalogue, with path parameters as the story has them.
const Call kCatalogue[] = {
    // Sign-in, languages, configuration and speech
    {"POST", "v2/auth/auth-token", reads<V2AuthToken>},
    {"GET", "v2/auth/ticket/MURB-7K2Q-94XT", reads<V2AuthTicketInfo>},
    {"GET", "v2/languages", reads<List<V2Language>>},
    {"GET", "app/settings", reads<V2AppConfig>},
    {"POST", "text-to-speech", reads<TextToSpeechPost>},
    // Learner record, settings and notifications
    {"GET", "v2/student", reads<V2Student>},
    {"PATCH", "v2/student/goal", reads<V2Student>},
    {"PATCH", "v2/student/language", reads<List<V2QuestionCatalog>>},
    {"PUT", "v2/student/fcm-token", nothing},
    {"DELETE", "v2/student/fcm-token", nothing},
    {"GET", "v2/student/education", reads<V2StudentEducation>},
    {"GET", "v2/student/education/track/7001", reads<List<V2StudentEducationDrivingLessonTrackPoint>>},
    {"GET", "v2/student/notifications", reads<List<V2Notification>>},
    {"PATCH", "v2/student/notifications/learn_reminder/read", reads<List<V2Notification>>},
    {"PUT", "v2/student/notification-topic/learn_reminder/subscription", reads<V2NotificationTopic>},
    {"DELETE", "v2/student/notification-topic/learn_reminder/subscription", reads<V2NotificationTopic>},
    {"POST", "v2/student/vote", nothing},
    {"POST", "v2/student/event-log-entry", reads<V2EventLogEntry>},
    {"GET", "v2/student/event-log-entry/last-occurrence/feedback_dialog_appeared", reads<V2EventLogEntry>},
    {"GET", "v2/student/feedback/option-categories", reads<List<V2FeedbackOptionCategory>>},
    {"POST", "v2/student/feedback", reads<Feedback>},
    {"POST", "v2/student/feedback/last-course-lesson", nothing},
    {"POST", "v2/student/feedback/last-driving-lesson", nothing},
    {"POST", "v2/student/feedback/driving-school", nothing},
    // Questions, answers, learning sessions and learning resources
    {"GET", "v2/student/question/catalogs", reads<List<V2QuestionCatalog>>},
    {"PATCH", "v2/student/question/1/catalog?questionCatalogVersionID=101", reads<List<V2QuestionCatalog>>},
    {"GET", "v2/student/question/progress", reads<V2QuestionProgress>},
    {"POST", "v2/student/question/answers", nothing},
    {"PUT", "v2/student/question/3006/save", nothing},
    {"DELETE", "v2/student/question/3006/save", nothing},
    {"POST", "v2/student/learning-session", reads<V2LearningSession>},
    {"PATCH", "v2/student/learning-session/finish/ls-0c7e2a91-learning", nothing},
    {"GET", "v2/student/learning-resources", reads<List<V2LearningResource>>},
    {"POST", "v2/student/learning-resources/lr-2a7c4e91-handout/view", nothing},
    // L17 logbook
    {"GET", "v2/student/logbook", reads<V2Logbook>},
    {"POST", "v2/student/logbook/car", reads<V2LogbookCar>},
    {"PATCH", "v2/student/logbook/car/car-4d1e7b20-family", reads<V2LogbookCar>},
    {"DELETE", "v2/student/logbook/car/car-5e2f8c31-small", nothing},
    {"POST", "v2/student/logbook/companion", reads<V2LogbookCompanion>},
    {"PATCH", "v2/student/logbook/companion/comp-6f309d42-mother", reads<V2LogbookCompanion>},
    {"DELETE", "v2/student/logbook/companion/comp-70a1ae53-father", reads<V2LogbookCompanion>},
    {"DELETE", "v2/student/logbook/entry/entry-8b07c4e1", reads<V2LogbookEntry>},
    {"GET", "v2/student/logbook/entry/entry-8b06c4e1/data-points", reads<List<V2LogbookEntryDataPoint>>},
    // Exam computer
    {"POST", "v2/exam-computer/token?connectionCode=TS1-4821", reads<V2ExamComputerAuthToken>},
    {"GET", "v2/exam-computer?examComputerToken=t", reads<V2ExamComputer>},
    {"GET", "v2/exam-computer/question-catalogs?examComputerToken=t", reads<List<V2QuestionCatalog>>},
    {"GET", "v2/exam-computer/open-learning-sessions?examComputerToken=t", reads<List<V2LearningSession>>},
    {"POST", "v2/exam-computer/learning-session?examComputerToken=t", reads<V2LearningSession>},
    {"PATCH", "v2/exam-computer/start/ls-a2e5f3c8-exam1?examComputerToken=t", nothing},
    {"POST", "v2/exam-computer/question-answer?examComputerToken=t", nothing},
    {"PATCH", "v2/exam-computer/finish/ls-a2e5f3c8-exam1?examComputerToken=t", nothing},
    {"DELETE", "v2/exam-computer/current-learning-session?examComputerToken=t", reads<V2ExamComputer>},
    // Legacy user account
    {"GET", "user", reads<User>},
    {"DELETE", "user", nothing},
    {"GET", "user/driving-lessons", reads<List<DrivingLesson>>},
    {"GET", "user/courses", reads<List<Course>>},
    // Driving-school staff
    {"GET", "employee/colleagues", reads<List<Employee>>},
    {"GET", "employee/colleague/e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852/appointments?start=14.12.2026&end=20.12.2026",
     reads<EmployeeAppointments>},
    {"GET", "employee/students?offset=0&pageSize=50&sortAsc=false&sort=created_at&idsOnly=false&operation=read",
     reads<List<Student>>},
    {"GET", "employee/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468/details", reads<Student>},
    {"PATCH", "employee/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468/profile-picture", nothing},
    {"PUT", "employee/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468/dl-0002-7c2e/training-card/tct-motorway-lane-change",
     reads<TrainingCardTopicStudent>},
    {"PUT", "employee/course-lesson/cl-2026-12-b-05/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468",
     reads<CourseLessonStudent>},
    {"PATCH", "employee/course-lesson/cl-2026-12-b-05/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468/signature", nothing},
    {"PATCH", "employee/driving-lesson/dl-0002-7c2e/employee/e-1d4b7a92-6c3e-4f05-a8b1-93e2c7d0f614/signature",
     nothing},
    {"PATCH", "employee/driving-lesson/dl-0002-7c2e/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468/signature", nothing},
    // Requests the store builds itself: uploads (from a file and from memory), entries with
    // signatures, PDF exports
    {"POST", "user/image", reads<File>},
    {"POST", "user/image", reads<File>},
    {"POST", "v2/student/logbook/entry", reads<V2LogbookEntry>},
    {"PATCH", "v2/student/logbook/entry/entry-8b07c4e1", reads<V2LogbookEntry>},
    {"GET", "v2/student/logbook/car/pdf?carIDs=car-4d1e7b20-family,car-5e2f8c31-small", pdf},
    {"GET", "v2/student/logbook/companion/pdf?companionIDs=comp-6f309d42-mother", pdf},
    {"GET", "v2/student/logbook/list-type/pdf?listTypes=first_training_drive", pdf},
    {"GET", "v2/student/logbook/range/pdf?start=01.01.1000&end=01.01.3000", pdf},
};

TEST_F(SampleBackendTest, EveryCatalogueCallIsAnsweredWithItsType) {
  for (const Call& call : kCatalogue) {
    SCOPED_TRACE(std::string(call.verb) + " " + call.path);
    call.check(fetch(call.verb, QString::fromLatin1(call.path)));
  }
}

// A route that no call reaches is a fixture for an endpoint the client does not have, or a
// path pattern that went wrong.
TEST_F(SampleBackendTest, EveryRouteOfTheFixturesServesSomeCall) {
  for (const Call& call : kCatalogue) fetch(call.verb, QString::fromLatin1(call.path));
  const QJsonArray routes = fixture(u"routes.json"_qs).object().value(u"routes").toArray();
  for (const QJsonValue& entry : routes) {
    const QJsonObject route = entry.toObject();
    const QString path = route.value(u"path").toString();
    if (path.startsWith(u"/media/")) continue;  // reached through the records, see the story test
    const ScriptedRoute pattern(route.value(u"method").toString().toUtf8(), path, {});
    const bool reached =
        std::any_of(backend.requests().begin(), backend.requests().end(),
                    [&](const RecordedRequest& seen) { return pattern.matches(seen.method, seen.path); });
    EXPECT_TRUE(reached) << route.value(u"method").toString().toStdString() << " " << path.toStdString();
  }
}

}  // namespace
