// The learner's side of the catalogue: sign-in, languages, configuration and speech, the
// learner's record and notifications, learning, and the legacy user account.

#include "catalogue_row.h"

namespace morvik::test {
namespace {

// Each row becomes one test, run by CatalogueRowTest. Arguments written into a call must agree
// with the row's path, as 17 does with "/track/17". A row without a body requires the request's
// body to be empty, and one without an expectation requires the call to complete with nothing.
// Under Expect::record the answer is read into the result type and written back as JSON, so an
// answer may hold only keys and spellings that the type writes again. Times, for example, are
// compared as text, with their milliseconds and the "Z".
const CatalogueRow learnerRows[] = {
    {.method = "postV2AuthAuthToken",
     .call = [](CallContext& c,
                const Json& b) { return resultOf(c.catalogue.postV2AuthAuthToken(bodyFrom<V2AuthPost>(b))); },
     .verb = "POST",
     .path = u"/v2/auth/auth-token"_qs,
     .body = R"({"ticket":"T-1234"})",
     .answer = R"({"token":"tok-1","current":true})",
     .expect = Expect::record},
    {.method = "getV2AuthTicket",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2AuthTicket(u"T-1234_x"_qs)); },
     .verb = "GET",
     .path = u"/v2/auth/ticket/T-1234_x"_qs,
     .answer = R"({"firstname":"Anna","surname":"Berger"})",
     .expect = Expect::record},
    {.method = "getV2Languages",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2Languages()); },
     .verb = "GET",
     .path = u"/v2/languages"_qs,
     .answer = R"([{"id":"de"},{"id":"en","designations":{"de":"Englisch"}}])",
     .expect = Expect::record},
    {.method = "getAppSettings",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getAppSettings()); },
     .verb = "GET",
     .path = u"/app/settings"_qs,
     .answer = R"({"min_build_number":12})",
     .expect = Expect::record},
    {.method = "postTextToSpeech",
     .call = [](CallContext& c,
                const Json& b) { return resultOf(c.catalogue.postTextToSpeech(bodyFrom<TextToSpeechPost>(b))); },
     .verb = "POST",
     .path = u"/text-to-speech"_qs,
     .body = R"({"values":["Hallo","Stopp"]})",
     .answer = R"({"values":["https://cdn.test/1.mp3","https://cdn.test/2.mp3"]})",
     .expect = Expect::record},

    {.method = "getV2Student",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2Student()); },
     .verb = "GET",
     .path = u"/v2/student"_qs,
     .answer =
         R"({"id":"s-1","firstname":"Anna","driving_school":{"id":"ds-1","name":"Fahrschule Graz","learning_algorithm":{}},"goal":{},"theme":{}})",
     .expect = Expect::record},
    {.method = "patchV2StudentGoal",
     .call = [](CallContext& c,
                const Json& b) { return resultOf(c.catalogue.patchV2StudentGoal(bodyFrom<V2StudentGoalPatch>(b))); },
     .verb = "PATCH",
     .path = u"/v2/student/goal"_qs,
     .body = R"({"percentage":0.8,"target_date":"2027-03-01T09:00:00.000Z","selected_notification_weekdays":["mon"]})",
     .answer =
         R"({"id":"s-1","surname":"Berger","driving_school":{"id":"ds-1","name":"Fahrschule Graz","learning_algorithm":{}},"goal":{"percentage":0.8},"theme":{}})",
     .expect = Expect::record},
    {.method = "patchV2StudentLanguage",
     .call =
         [](CallContext& c, const Json& b) {
           // The answer is no echo of the two languages sent but a list, and it must come back as
           // a list of exactly one element holding the ID 3 and the abbreviation "B".
           return resultOf(c.catalogue.patchV2StudentLanguage(bodyFrom<V2StudentLanguagePatch>(b)));
         },
     .verb = "PATCH",
     .path = u"/v2/student/language"_qs,
     .body = R"({"language_id":"en","secondary_language_id":"de"})",
     .answer = R"([{"id":3,"abbreviation":"B"}])",
     .expect = Expect::record},
    {.method = "putV2StudentFcmToken",
     .call = [](CallContext& c,
                const Json& b) { return resultOf(c.catalogue.putV2StudentFcmToken(bodyFrom<V2FcmToken>(b))); },
     .verb = "PUT",
     .path = u"/v2/student/fcm-token"_qs,
     .body = R"({"token":"fcm-1"})"},
    {.method = "deleteV2StudentFcmToken",
     .call = [](CallContext& c,
                const Json& b) { return resultOf(c.catalogue.deleteV2StudentFcmToken(bodyFrom<V2FcmToken>(b))); },
     .verb = "DELETE",
     .path = u"/v2/student/fcm-token"_qs,
     .body = R"({"token":"fcm-1"})"},
    {.method = "getV2StudentEducation",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2StudentEducation()); },
     .verb = "GET",
     .path = u"/v2/student/education"_qs,
     .answer = R"({"driving_lessons":[{"trackID":17}]})",
     .expect = Expect::record},
    {.method = "getV2StudentEducationTrack",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2StudentEducationTrack(17)); },
     .verb = "GET",
     .path = u"/v2/student/education/track/17"_qs,
     .answer = R"([{"latitude":47.07,"longitude":15.44,"timestamp":"2026-10-08T13:02:00.000Z"}])",
     .expect = Expect::record},
    {.method = "getV2StudentNotifications",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2StudentNotifications()); },
     .verb = "GET",
     .path = u"/v2/student/notifications"_qs,
     .answer = R"([{"id":"n-1","notification_topic":"learn_reminder","data":{"title":"Lernen"}}])",
     .expect = Expect::record},
    {.method = "patchV2StudentNotificationsRead",
     .call =
         [](CallContext& c, const Json& b) {
           // The topic is an argument of its own and lands in the path before "/read", while the
           // body carries only the notification's ID, nested under "data". The answer has no
           // "data" key, so whatever the record writes for it is not compared.
           return resultOf(
               c.catalogue.patchV2StudentNotificationsRead(u"learn_reminder"_qs, bodyFrom<V2NotificationReadPatch>(b)));
         },
     .verb = "PATCH",
     .path = u"/v2/student/notifications/learn_reminder/read"_qs,
     .body = R"({"data":{"id":"n-1"}})",
     .answer = R"([{"id":"n-1","notification_topic":"learn_reminder"}])",
     .expect = Expect::record},
    {.method = "putV2StudentNotificationTopicSubscription",
     .call =
         [](CallContext& c, const Json&) {
           // A PUT that sends nothing: the topic in the path says it all, and since the row gives
           // neither a body nor parts, a stray "{}" or "null" in the request would fail the test.
           return resultOf(c.catalogue.putV2StudentNotificationTopicSubscription(u"learn_reminder"_qs));
         },
     .verb = "PUT",
     .path = u"/v2/student/notification-topic/learn_reminder/subscription"_qs,
     .answer = R"({"topic":"learn_reminder","subscribed":true})",
     .expect = Expect::record},
    {.method = "deleteV2StudentNotificationTopicSubscription",
     .call =
         [](CallContext& c, const Json&) {
           // The path is the same as in the PUT row above, so the verb and the answer's
           // "subscribed" are what tell the two apart. Unlike the token's DELETE, this one sends
           // no body but does read a record from the answer.
           return resultOf(c.catalogue.deleteV2StudentNotificationTopicSubscription(u"learn_reminder"_qs));
         },
     .verb = "DELETE",
     .path = u"/v2/student/notification-topic/learn_reminder/subscription"_qs,
     .answer = R"({"topic":"learn_reminder","subscribed":false})",
     .expect = Expect::record},
    {.method = "postV2StudentVote",
     .call = [](CallContext& c,
                const Json& b) { return resultOf(c.catalogue.postV2StudentVote(bodyFrom<V2StudentVotePost>(b))); },
     .verb = "POST",
     .path = u"/v2/student/vote"_qs,
     .body = R"({"answers_selection":[false,true,false,false],"date":"2026-12-15T09:30:00.000Z"})"},
    {.method = "postV2StudentEventLogEntry",
     .call =
         [](CallContext& c, const Json& b) {
           // The answer adds a timestamp that the body does not give. If the record sent also
           // writes a field for it, the test still passes, because only the keys in the row's body
           // are looked for in the request.
           return resultOf(c.catalogue.postV2StudentEventLogEntry(bodyFrom<V2EventLogEntryPost>(b)));
         },
     .verb = "POST",
     .path = u"/v2/student/event-log-entry"_qs,
     .body = R"({"type":"feedback_dialog_appeared"})",
     .answer = R"({"type":"feedback_dialog_appeared","timestamp":"2026-12-01T18:22:03.000Z"})",
     .expect = Expect::record},
    {.method = "getV2StudentEventLogEntryLastOccurrence",
     .call =
         [](CallContext& c, const Json&) {
           // The event type is the last path segment here and not part of a body, so the string in
           // the call and the one at the end of the path have to be changed together.
           return resultOf(c.catalogue.getV2StudentEventLogEntryLastOccurrence(u"feedback_dialog_appeared"_qs));
         },
     .verb = "GET",
     .path = u"/v2/student/event-log-entry/last-occurrence/feedback_dialog_appeared"_qs,
     .answer = R"({"type":"feedback_dialog_appeared","timestamp":"2026-12-01T18:22:03.000Z"})",
     .expect = Expect::record},
    {.method = "getV2StudentFeedbackOptionCategories",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2StudentFeedbackOptionCategories()); },
     .verb = "GET",
     .path = u"/v2/student/feedback/option-categories"_qs,
     .answer = R"([{"type":"negative","designation":"Verbesserungswürdig",)"
               R"("feedback_options":[{"type":"explanations","designation":"Erklärungen"}]}])",
     .expect = Expect::record},
    {.method = "postV2StudentFeedback",
     .call = [](CallContext& c,
                const Json& b) { return resultOf(c.catalogue.postV2StudentFeedback(bodyFrom<V2FeedbackPost>(b))); },
     .verb = "POST",
     .path = u"/v2/student/feedback"_qs,
     .body = R"({"rating":4,"user_note":"Sehr gut","feedback_options":["explanations"]})",
     .answer = R"({"id":"fb-1","rating":4,"user_note":"Sehr gut","created_at":"2026-12-15T06:00:00.000Z"})",
     .expect = Expect::record},
    {.method = "postV2StudentFeedbackLastCourseLesson",
     .call =
         [](CallContext& c, const Json& b) {
           // The text is sent under "note", whereas the general feedback row above uses
           // "user_note". The "ä" must also survive being written and parsed as UTF-8. No answer
           // is given, so the default body comes back and must be ignored.
           return resultOf(c.catalogue.postV2StudentFeedbackLastCourseLesson(bodyFrom<V2FeedbackCourseLessonPost>(b)));
         },
     .verb = "POST",
     .path = u"/v2/student/feedback/last-course-lesson"_qs,
     .body = R"({"rating":5,"note":"Gut erklärt"})"},
    {.method = "postV2StudentFeedbackLastDrivingLesson",
     .call =
         [](CallContext& c, const Json& b) {
           // The body has the same two keys as the course lesson's, so a mix-up of the two calls
           // shows in the path and not in the body: sending this to "last-course-lesson" fails the
           // path comparison.
           return resultOf(
               c.catalogue.postV2StudentFeedbackLastDrivingLesson(bodyFrom<V2FeedbackDrivingLessonPost>(b)));
         },
     .verb = "POST",
     .path = u"/v2/student/feedback/last-driving-lesson"_qs,
     .body = R"({"rating":4,"note":"Ruhig gefahren"})"},
    {.method = "postV2StudentFeedbackDrivingSchool",
     .call =
         [](CallContext& c, const Json& b) {
           // The note is empty on purpose of the comparison: the key must still be sent with "" as
           // its value. A record that left out empty texts, or wrote null for them, would fail
           // here.
           return resultOf(c.catalogue.postV2StudentFeedbackDrivingSchool(bodyFrom<V2FeedbackDrivingSchoolPost>(b)));
         },
     .verb = "POST",
     .path = u"/v2/student/feedback/driving-school"_qs,
     .body = R"({"rating":3,"note":""})"},

    {.method = "getV2StudentQuestionCatalogs",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2StudentQuestionCatalogs()); },
     .verb = "GET",
     .path = u"/v2/student/question/catalogs"_qs,
     .answer = R"([{"id":3,"abbreviation":"B"},{"id":4,"abbreviation":"A"}])",
     .expect = Expect::record},
    {.method = "patchV2StudentQuestionCatalog",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.patchV2StudentQuestionCatalog(3, 9)); },
     .verb = "PATCH",
     .path = u"/v2/student/question/3/catalog"_qs,
     .query = {{u"questionCatalogVersionID"_qs, u"9"_qs}},
     .answer = R"([{"id":3}])",
     .expect = Expect::record},
    {.method = "getV2StudentQuestionProgress",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2StudentQuestionProgress()); },
     .verb = "GET",
     .path = u"/v2/student/question/progress"_qs,
     .answer = R"({"question_answers":[],"progress_resets":[]})",
     .expect = Expect::record},
    {.method = "postV2StudentQuestionAnswers",
     .call =
         [](CallContext& c, const Json& b) {
           // Lists are compared by length, so the request must hold "answers" as an empty list. A
           // missing key, null, or a list with an entry in it would each fail, even though the row
           // names no answer.
           return resultOf(c.catalogue.postV2StudentQuestionAnswers(bodyFrom<V2QuestionAnswersPost>(b)));
         },
     .verb = "POST",
     .path = u"/v2/student/question/answers"_qs,
     .body = R"({"answers":[]})"},
    {.method = "putV2StudentQuestionSave",
     .call =
         [](CallContext& c, const Json& b) {
           // The question's number is passed as an integer and must appear in the path in plain
           // decimal form. The DELETE row after this uses the same number and path but sends no
           // body, so the time of saving belongs to the PUT alone.
           return resultOf(c.catalogue.putV2StudentQuestionSave(812, bodyFrom<V2SavedQuestionPut>(b)));
         },
     .verb = "PUT",
     .path = u"/v2/student/question/812/save"_qs,
     .body = R"({"saved_at":"2026-12-01T08:00:00.000Z"})"},
    {.method = "deleteV2StudentQuestionSave",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.deleteV2StudentQuestionSave(812)); },
     .verb = "DELETE",
     .path = u"/v2/student/question/812/save"_qs},
    {.method = "postV2StudentLearningSession",
     .call =
         [](CallContext& c, const Json& b) {
           // The model IDs must arrive in the given order, since [2,1] does not match [1,2]. The
           // answer's "total_points" is not in the body, so the result has to come from the answer
           // and cannot be the record that was sent.
           return resultOf(c.catalogue.postV2StudentLearningSession(bodyFrom<V2StudentLearningSessionPut>(b)));
         },
     .verb = "POST",
     .path = u"/v2/student/learning-session"_qs,
     .body = R"({"type":"exam","exam_model_ids":[1,2],"language_id":"de"})",
     .answer = R"({"id":"ls-1","type":"exam","total_points":80})",
     .expect = Expect::record},
    {.method = "patchV2StudentLearningSessionFinish",
     .call =
         [](CallContext& c, const Json& b) {
           // The session's ID is the last segment, after "finish", and not before the verb-like
           // segment as in the "r-1/view" row below. The body holds only the end time, and the
           // call completes without a result.
           return resultOf(c.catalogue.patchV2StudentLearningSessionFinish(
               u"ls-1"_qs, bodyFrom<V2StudentLearningSessionPatchEnd>(b)));
         },
     .verb = "PATCH",
     .path = u"/v2/student/learning-session/finish/ls-1"_qs,
     .body = R"({"end":"2026-12-01T09:00:00.000Z"})"},
    {.method = "getV2StudentLearningResources",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2StudentLearningResources()); },
     .verb = "GET",
     .path = u"/v2/student/learning-resources"_qs,
     .answer =
         R"([{"id":"r-1","display_name":"Vorrang","viewed":true,"type":{"type":"video"},"content":{"files":[]}}])",
     .expect = Expect::record},
    {.method = "postV2StudentLearningResourcesView",
     .call =
         [](CallContext& c, const Json& b) {
           // The resource's ID stands in the middle of the path, between "learning-resources" and
           // "view". The time has a fraction so that a loss shows: a record that kept whole
           // numbers would send 12, which does not equal 12.5.
           return resultOf(
               c.catalogue.postV2StudentLearningResourcesView(u"r-1"_qs, bodyFrom<V2LearningResourceViewPost>(b)));
         },
     .verb = "POST",
     .path = u"/v2/student/learning-resources/r-1/view"_qs,
     .body = R"({"time":12.5,"language_id":"de"})"},

    {.method = "getUser",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getUser()); },
     .verb = "GET",
     .path = u"/user"_qs,
     .answer = R"({"id":"u-1","mail":"anna@example.org"})",
     .expect = Expect::record},
    {.method = "deleteUser",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.deleteUser()); },
     .verb = "DELETE",
     .path = u"/user"_qs},
    {.method = "getUserDrivingLessons",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getUserDrivingLessons()); },
     .verb = "GET",
     .path = u"/user/driving-lessons"_qs,
     .answer = R"([{"id":"dl-1"}])",
     .expect = Expect::record},
    {.method = "getUserCourses",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getUserCourses()); },
     .verb = "GET",
     .path = u"/user/courses"_qs,
     .answer = R"([{"id":"co-1"},{"id":"co-2"}])",
     .expect = Expect::record},
};

INSTANTIATE_TEST_SUITE_P(Learner, CatalogueRowTest, ::testing::ValuesIn(learnerRows), rowName);

}  // namespace
}  // namespace morvik::test
