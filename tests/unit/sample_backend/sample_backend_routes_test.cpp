// Every call of the endpoint catalogue, sent as the program sends it, has an answer in the
// sample back-end, and that answer reads as the type the call expects.

#include "http_client_fixture.h"
#include "sample_backend_fixture.h"
#include "scripted_route.h"

#include "models/runtime/model_read.h"
#include "provider/api/api_provider_base.h"
#include "utils/networking/api_endpoint.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

using namespace morvik;
using namespace morvik::test;

namespace {

using Task = QCoro::Task<void>;

// A request body as a caller builds it from nothing; the sample back-end does not read it.
template <class T>
T body() {
  // Reads T from an empty JSON object, so T has to be readable with every key absent. A type that
  // comes to demand a key needs a helper of its own, as the ticket has one below.
  return models::readText<T>(QByteArrayView("{}"));
}

// The sample learner's ticket; the back-end knows no other ticket of hers.
V2AuthPost sampleTicket() {
  // Starts from the empty body and fills in the ticket alone.
  V2AuthPost post = body<V2AuthPost>();
  post.ticket = u"MURB-7K2Q-94XT-L3NA"_qs;
  return post;
}

// An unreadable file gives an empty array and no failure here, so a missing picture can show up
// only in the call that sends it.
QByteArray media(const QString& name) {
  QFile file(fixturesDir().filePath(u"media/"_qs + name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The call's result is read by the request-and-parse layer, which throws when it cannot.
template <class T>
Task reads(QCoro::Task<T> call) {
  // The value is dropped, since reading it is the whole check. A parse error leaves as an
  // exception through this task and is caught in callEveryEndpoint. T is deduced, so one wrapper
  // serves calls of differing result types.
  co_await std::move(call);
}

// The PDF calls yield raw bytes, which no parser vets, so the document's leading marker is checked
// by hand. Throwing makes a wrong answer travel the same way as a parse error.
Task pdf(QCoro::Task<std::optional<QByteArray>> call) {
  const std::optional<QByteArray> bytes = co_await std::move(call);
  // The empty optional is tested first, as the bytes may be looked at only when there are some.
  if (!bytes || !bytes->startsWith("%PDF-")) throw std::runtime_error("the answer is no PDF document");
}

// One row of the table. The method text serves the failure message alone, so it may carry a
// remark, as in "getEmployeeStudentDetails with a training card".
struct Call {
  const char* method;
  // Starts the call anew each time it is invoked. The row itself holds no running task, so both
  // tests can go through the same table, each with its own catalogue.
  std::function<Task(ApiProviderBase&)> send;
};

// The learner whom the staff rows name. The lambdas use it without a capture because it lives at
// namespace scope.
const QString learner = u"a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468"_qs;
const QString token = u"sample-exam-computer-token-2b71"_qs;

// One row per call, with parameters as the story has them.
const Call kCatalogue[] = {
    // Sign-in, languages, configuration and speech
    {"postV2AuthAuthToken", [](auto& c) { return reads(c.postV2AuthAuthToken(sampleTicket())); }},
    {"getV2AuthTicket", [](auto& c) { return reads(c.getV2AuthTicket(u"MURB-7K2Q-94XT-L3NA"_qs)); }},
    {"getV2Languages", [](auto& c) { return reads(c.getV2Languages()); }},
    {"getAppSettings", [](auto& c) { return reads(c.getAppSettings()); }},
    {"postTextToSpeech", [](auto& c) { return reads(c.postTextToSpeech(body<TextToSpeechPost>())); }},
    // Learner record, settings and notifications
    {"getV2Student", [](auto& c) { return reads(c.getV2Student()); }},
    {"patchV2StudentGoal", [](auto& c) { return reads(c.patchV2StudentGoal(body<V2StudentGoalPatch>())); }},
    {"patchV2StudentLanguage", [](auto& c) { return reads(c.patchV2StudentLanguage(body<V2StudentLanguagePatch>())); }},
    {"putV2StudentFcmToken", [](auto& c) { return reads(c.putV2StudentFcmToken(body<V2FcmToken>())); }},
    {"deleteV2StudentFcmToken", [](auto& c) { return reads(c.deleteV2StudentFcmToken(body<V2FcmToken>())); }},
    {"getV2StudentEducation", [](auto& c) { return reads(c.getV2StudentEducation()); }},
    {"getV2StudentEducationTrack", [](auto& c) { return reads(c.getV2StudentEducationTrack(7001)); }},
    // The lesson whose recording holds no point.
    {"getV2StudentEducationTrack", [](auto& c) { return reads(c.getV2StudentEducationTrack(7002)); }},
    {"getV2StudentNotifications", [](auto& c) { return reads(c.getV2StudentNotifications()); }},
    {"patchV2StudentNotificationsRead",
     [](auto& c) {
       // The topic is a path parameter and the body stays empty, so the route has to be found by
       // the path.
       return reads(c.patchV2StudentNotificationsRead(u"learn_reminder"_qs, body<V2NotificationReadPatch>()));
     }},
    {"putV2StudentNotificationTopicSubscription",
     [](auto& c) { return reads(c.putV2StudentNotificationTopicSubscription(u"learn_reminder"_qs)); }},
    {"deleteV2StudentNotificationTopicSubscription",
     [](auto& c) { return reads(c.deleteV2StudentNotificationTopicSubscription(u"learn_reminder"_qs)); }},
    {"postV2StudentVote", [](auto& c) { return reads(c.postV2StudentVote(body<V2StudentVotePost>())); }},
    {"postV2StudentEventLogEntry",
     [](auto& c) { return reads(c.postV2StudentEventLogEntry(body<V2EventLogEntryPost>())); }},
    {"getV2StudentEventLogEntryLastOccurrence",
     [](auto& c) { return reads(c.getV2StudentEventLogEntryLastOccurrence(u"feedback_dialog_appeared"_qs)); }},
    {"getV2StudentFeedbackOptionCategories", [](auto& c) { return reads(c.getV2StudentFeedbackOptionCategories()); }},
    {"postV2StudentFeedback", [](auto& c) { return reads(c.postV2StudentFeedback(body<V2FeedbackPost>())); }},
    {"postV2StudentFeedbackLastCourseLesson",
     [](auto& c) { return reads(c.postV2StudentFeedbackLastCourseLesson(body<V2FeedbackCourseLessonPost>())); }},
    {"postV2StudentFeedbackLastDrivingLesson",
     [](auto& c) { return reads(c.postV2StudentFeedbackLastDrivingLesson(body<V2FeedbackDrivingLessonPost>())); }},
    {"postV2StudentFeedbackDrivingSchool",
     [](auto& c) { return reads(c.postV2StudentFeedbackDrivingSchool(body<V2FeedbackDrivingSchoolPost>())); }},
    // Questions, answers, learning sessions and learning resources
    {"getV2StudentQuestionCatalogs", [](auto& c) { return reads(c.getV2StudentQuestionCatalogs()); }},
    {"patchV2StudentQuestionCatalog", [](auto& c) { return reads(c.patchV2StudentQuestionCatalog(1, 101)); }},
    {"getV2StudentQuestionProgress", [](auto& c) { return reads(c.getV2StudentQuestionProgress()); }},
    {"postV2StudentQuestionAnswers",
     [](auto& c) { return reads(c.postV2StudentQuestionAnswers(body<V2QuestionAnswersPost>())); }},
    {"putV2StudentQuestionSave",
     [](auto& c) { return reads(c.putV2StudentQuestionSave(3006, body<V2SavedQuestionPut>())); }},
    {"deleteV2StudentQuestionSave", [](auto& c) { return reads(c.deleteV2StudentQuestionSave(3006)); }},
    {"postV2StudentLearningSession",
     [](auto& c) { return reads(c.postV2StudentLearningSession(body<V2StudentLearningSessionPut>())); }},
    {"patchV2StudentLearningSessionFinish",
     [](auto& c) {
       // The session id goes into the path, so it has to fit a route of the fixtures.
       return reads(
           c.patchV2StudentLearningSessionFinish(u"ls-0c7e2a91-learning"_qs, body<V2StudentLearningSessionPatchEnd>()));
     }},
    {"getV2StudentLearningResources", [](auto& c) { return reads(c.getV2StudentLearningResources()); }},
    {"postV2StudentLearningResourcesView",
     [](auto& c) {
       return reads(
           c.postV2StudentLearningResourcesView(u"lr-2a7c4e91-handout"_qs, body<V2LearningResourceViewPost>()));
     }},
    // L17 logbook
    {"getV2StudentLogbook", [](auto& c) { return reads(c.getV2StudentLogbook()); }},
    {"postV2StudentLogbookCar", [](auto& c) { return reads(c.postV2StudentLogbookCar(body<V2LogbookCarPut>())); }},
    {"patchV2StudentLogbookCar",
     [](auto& c) { return reads(c.patchV2StudentLogbookCar(u"car-4d1e7b20-family"_qs, body<V2LogbookCarPut>())); }},
    {"deleteV2StudentLogbookCar", [](auto& c) { return reads(c.deleteV2StudentLogbookCar(u"car-5e2f8c31-small"_qs)); }},
    {"postV2StudentLogbookCompanion",
     [](auto& c) { return reads(c.postV2StudentLogbookCompanion(body<V2LogbookCompanionPut>())); }},
    {"patchV2StudentLogbookCompanion",
     [](auto& c) {
       return reads(c.patchV2StudentLogbookCompanion(u"comp-6f309d42-mother"_qs, body<V2LogbookCompanionPut>()));
     }},
    {"deleteV2StudentLogbookCompanion",
     [](auto& c) { return reads(c.deleteV2StudentLogbookCompanion(u"comp-70a1ae53-father"_qs)); }},
    {"deleteV2StudentLogbookEntry", [](auto& c) { return reads(c.deleteV2StudentLogbookEntry(u"entry-8b07c4e1"_qs)); }},
    {"getV2StudentLogbookEntryDataPoints",
     [](auto& c) { return reads(c.getV2StudentLogbookEntryDataPoints(u"entry-8b06c4e1"_qs)); }},
    {"postV2StudentLogbookEntryWithSignatures",
     [](auto& c) {
       // A new drive is sent with both pictures. The same file serves for the two, as the row
       // checks the form and its answer and not who signed.
       return reads(c.postV2StudentLogbookEntryWithSignatures(body<V2LogbookEntryPut>(), media(u"signature.png"_qs),
                                                              media(u"signature.png"_qs)));
     }},
    {"patchV2StudentLogbookEntryWithSignatures",
     [](auto& c) {
       // The first picture is left out and the second given, so this row covers a form with one
       // signature while the row above covers two.
       return reads(c.patchV2StudentLogbookEntryWithSignatures(u"entry-8b07c4e1"_qs, body<V2LogbookEntryPut>(),
                                                               std::nullopt, media(u"signature.png"_qs)));
     }},
    {"getV2StudentLogbookCarPdf",
     [](auto& c) { return pdf(c.getV2StudentLogbookCarPdf(u"car-4d1e7b20-family,car-5e2f8c31-small"_qs)); }},
    {"getV2StudentLogbookCompanionPdf",
     [](auto& c) { return pdf(c.getV2StudentLogbookCompanionPdf(u"comp-6f309d42-mother"_qs)); }},
    {"getV2StudentLogbookListTypePdf",
     [](auto& c) { return pdf(c.getV2StudentLogbookListTypePdf(u"first_training_drive"_qs)); }},
    {"getV2StudentLogbookRangePdf", [](auto& c) { return pdf(c.getV2StudentLogbookRangePdf()); }},
    // Exam computer
    {"postV2ExamComputerToken", [](auto& c) { return reads(c.postV2ExamComputerToken(u"TS1-4821"_qs)); }},
    {"getV2ExamComputer", [](auto& c) { return reads(c.getV2ExamComputer(token)); }},
    {"getV2ExamComputerQuestionCatalogs", [](auto& c) { return reads(c.getV2ExamComputerQuestionCatalogs(token)); }},
    {"getV2ExamComputerOpenLearningSessions",
     [](auto& c) { return reads(c.getV2ExamComputerOpenLearningSessions(token)); }},
    {"postV2ExamComputerLearningSession",
     [](auto& c) {
       // The exam-computer calls take the station's token as their last argument; the learner's
       // calls above have no such parameter.
       return reads(c.postV2ExamComputerLearningSession(body<V2ExamComputerLearningSessionPut>(), token));
     }},
    {"patchV2ExamComputerStart",
     [](auto& c) {
       // Start and finish name the same session. The rows are sent in table order, so its start
       // comes before the answer, and the finish after it.
       return reads(
           c.patchV2ExamComputerStart(u"ls-a2e5f3c8-exam1"_qs, body<V2ExamComputerLearningSessionPatchStart>(), token));
     }},
    {"postV2ExamComputerQuestionAnswer",
     [](auto& c) { return reads(c.postV2ExamComputerQuestionAnswer(body<V2QuestionAnswersPost>(), token)); }},
    {"patchV2ExamComputerFinish",
     [](auto& c) {
       return reads(
           c.patchV2ExamComputerFinish(u"ls-a2e5f3c8-exam1"_qs, body<V2ExamComputerLearningSessionPatchEnd>(), token));
     }},
    {"deleteV2ExamComputerCurrentLearningSession",
     [](auto& c) { return reads(c.deleteV2ExamComputerCurrentLearningSession(token)); }},
    // Picture uploads
    {"uploadImage", [](auto& c) { return reads(c.uploadImage(fixturesDir().filePath(u"media/profile.png"_qs))); }},
    {"uploadImageFromRam", [](auto& c) { return reads(c.uploadImageFromRam(media(u"signature.png"_qs))); }},
    // Legacy user account
    {"getUser", [](auto& c) { return reads(c.getUser()); }},
    {"deleteUser", [](auto& c) { return reads(c.deleteUser()); }},
    {"getUserDrivingLessons", [](auto& c) { return reads(c.getUserDrivingLessons()); }},
    {"getUserCourses", [](auto& c) { return reads(c.getUserCourses()); }},
    // Driving-school staff
    {"getEmployeeColleagues", [](auto& c) { return reads(c.getEmployeeColleagues()); }},
    {"getEmployeeColleagueAppointments",
     [](auto& c) {
       // The range is written day.month.year and runs from a Monday to the following Sunday, one
       // calendar week.
       return reads(c.getEmployeeColleagueAppointments(u"e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852"_qs, u"14.12.2026"_qs,
                                                       u"20.12.2026"_qs));
     }},
    {"getEmployeeStudents", [](auto& c) { return reads(c.getEmployeeStudents(0, u"Muster"_qs)); }},
    {"getEmployeeStudentDetails", [](auto& c) { return reads(c.getEmployeeStudentDetails(learner)); }},
    {"getEmployeeStudentDetails with a training card",
     [](auto& c) { return reads(c.getEmployeeStudentDetails(u"b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579"_qs)); }},
    {"patchEmployeeStudentProfilePicture",
     [](auto& c) { return reads(c.patchEmployeeStudentProfilePicture(learner, body<EmployeeStudentPicturePatch>())); }},
    {"putEmployeeStudentTrainingCard",
     [](auto& c) {
       // The ids go in the order learner, driving lesson, topic. All three are strings, so a
       // swapped pair would still compile and would merely ask for another path.
       return reads(c.putEmployeeStudentTrainingCard(learner, u"dl-0002-7c2e"_qs, u"tct-motorway-lane-change"_qs,
                                                     body<EmployeeStudentTrainingCardPost>()));
     }},
    {"putEmployeeCourseLessonStudent",
     [](auto& c) {
       // Here the lesson comes first and the learner second, the reverse of the training-card call
       // above.
       return reads(c.putEmployeeCourseLessonStudent(u"cl-2026-12-b-05"_qs, learner, body<CourseLessonPatch>()));
     }},
    {"patchEmployeeCourseLessonStudentSignature",
     [](auto& c) {
       return reads(
           c.patchEmployeeCourseLessonStudentSignature(u"cl-2026-12-b-05"_qs, learner, body<SignaturePatch>()));
     }},
    {"patchEmployeeDrivingLessonEmployeeSignature",
     [](auto& c) {
       // The second id is the employee's; in the student's signature call below the learner stands
       // in that place.
       return reads(c.patchEmployeeDrivingLessonEmployeeSignature(
           u"dl-0002-7c2e"_qs, u"e-1d4b7a92-6c3e-4f05-a8b1-93e2c7d0f614"_qs, body<SignaturePatch>()));
     }},
    {"patchEmployeeDrivingLessonStudentSignature",
     [](auto& c) {
       return reads(c.patchEmployeeDrivingLessonStudentSignature(u"dl-0002-7c2e"_qs, learner, body<SignaturePatch>()));
     }},
};

// Gives each test a back-end with the fixture routes and the logbook PDFs, and a catalogue of
// calls that talks to it.
class SampleCatalogueTest : public HttpClientTest {
 protected:
  void SetUp() override {
    HttpClientTest::SetUp();
    ASSERT_NO_THROW(backend.loadFixtures(fixturesDir().filePath(u"routes.json"_qs)));
    // No SampleStore is attached here, unlike in the state tests. The table relies on that: it
    // deletes car-5e2f8c31-small and later asks for a PDF that names the same car.
    ASSERT_NO_THROW(addSampleLogbookPdfs(backend));
    QString address = backend.baseUrl().toString();
    address.chop(1);  // the catalogue appends "/" itself
    // The address belongs to this fixture's own back-end, so it is set again for each test, before
    // the first call is sent.
    net::setApiEndpoint(address);
    catalogue = std::make_unique<ApiProviderBase>(client.get());
  }

  // Sends the table from top to bottom, one call at a time. Each row has its own try block, so a
  // failing call is reported under its name and the rows after it still run. One run thus lists
  // the broken calls together.
  void callEveryEndpoint() {
    for (const Call& call : kCatalogue) {
      try {
        // runTask blocks until the coroutine is done and lets its exception through, which is what
        // the catch below relies on.
        runTask(call.send(*catalogue));
      } catch (const std::exception& error) {
        ADD_FAILURE() << call.method << ": " << error.what();
      }
    }
  }

  // Works on the raw pointer from client.get(), so it must not outlive the client. As a member of
  // the derived class it is destroyed before the base's members.
  std::unique_ptr<ApiProviderBase> catalogue;
};

// Has no expectation of its own; the failures come from callEveryEndpoint.
TEST_F(SampleCatalogueTest, EveryCallIsAnsweredWithItsType) { callEveryEndpoint(); }

// A route that no call reaches is a fixture of an endpoint the client does not have, or a
// path pattern that went wrong.
TEST_F(SampleCatalogueTest, EveryRouteOfTheFixturesServesSomeCall) {
  // Each test has a fresh fixture, so the back-end has recorded none of the table's requests until
  // they are sent here.
  callEveryEndpoint();
  // Read from the same file that SetUp loads. Routes added in code, such as those of the logbook
  // PDFs, are not in it and so are not checked here.
  const QJsonArray routes = fixture(u"routes.json"_qs).object().value(u"routes").toArray();
  for (const QJsonValue& entry : routes) {
    const QJsonObject route = entry.toObject();
    const QString path = route.value(u"path").toString();
    // Files are reached through the records and map tiles through the tile address; see the story test.
    if (path.startsWith(u"/media/") || path.startsWith(u"/tiles/")) continue;
    // The account service's routes are reached by its own test.
    if (path.startsWith(u"/identity/") || path.startsWith(u"/securetoken/")) continue;
    // The other learner's and the bound ticket are the ticket sign-in journey's.
    if (path.startsWith(u"/v2/auth/ticket/") && path != u"/v2/auth/ticket/*" && !path.endsWith(u"MURB-7K2Q-94XT-L3NA"))
      continue;
    // Built for its matches() alone, with an empty answer, so that the path pattern is read by the
    // route class and not by a second rule in the test.
    const ScriptedRoute pattern(route.value(u"method").toString().toUtf8(), path, {});
    // One fitting request is enough. The pattern is held against method and path, so a request
    // that fits two patterns counts for both, whichever of them gave the answer.
    const bool reached =
        std::any_of(backend.requests().begin(), backend.requests().end(),
                    [&](const RecordedRequest& seen) { return pattern.matches(seen.method, seen.path); });
    // An EXPECT and not an ASSERT, so that one run names each unreached route.
    EXPECT_TRUE(reached) << route.value(u"method").toString().toStdString() << " " << path.toStdString();
  }
}

}  // namespace
