// The exam computer and the driving-school staff.

#include "catalogue_row.h"

namespace morvik::test {
namespace {

// Form-style decoding reads a bare "+" as a blank, so this text sent unescaped could come back as
// "ec tok 1". It must be defined before tokenQuery and the table, since objects in one file are
// initialised from top to bottom.
const QString token = u"ec tok+1"_qs;  // a blank and a "+" that must survive the query
// The exam computer rows that pass the token expect exactly this item, built from the same string
// the lambdas hand over, so the call and its expected query can't drift apart. It holds the plain
// token, not an escaped form.
const QueryItems tokenQuery{{u"examComputerToken"_qs, token}};

// The exam computer rows come first. Apart from the one that trades a connection code for a token,
// they expect the token in the query, even for POST, PATCH and DELETE; the employee rows expect
// none. The lambdas capture nothing, because token lives at namespace scope. In
// getEmployeeStudents the call gives just the offset 100 and the search text Berger, yet the row
// expects seven query items: pageSize 50, sortAsc false, sort created_at, idsOnly false and
// operation read must be supplied by the method.
const CatalogueRow stationAndStaffRows[] = {
    {.method = "postV2ExamComputerToken",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.postV2ExamComputerToken(u"CODE-42"_qs)); },
     .verb = "POST",
     .path = u"/v2/exam-computer/token"_qs,
     .query = {{u"connectionCode"_qs, u"CODE-42"_qs}},
     .answer = R"({"token":"ec-tok"})",
     .expect = Expect::record},
    {.method = "getV2ExamComputer",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2ExamComputer(token)); },
     .verb = "GET",
     .path = u"/v2/exam-computer"_qs,
     .query = tokenQuery,
     .answer =
         R"({"id":"ec-1","name":"Station 1","driving_school":{"id":"ds-1","name":"Fahrschule Graz","learning_algorithm":{}}})",
     .expect = Expect::record},
    {.method = "getV2ExamComputerQuestionCatalogs",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2ExamComputerQuestionCatalogs(token)); },
     .verb = "GET",
     .path = u"/v2/exam-computer/question-catalogs"_qs,
     .query = tokenQuery,
     .answer = R"([{"id":3,"abbreviation":"B"}])",
     .expect = Expect::record},
    {.method = "getV2ExamComputerOpenLearningSessions",
     .call = [](CallContext& c,
                const Json&) { return resultOf(c.catalogue.getV2ExamComputerOpenLearningSessions(token)); },
     .verb = "GET",
     .path = u"/v2/exam-computer/open-learning-sessions"_qs,
     .query = tokenQuery,
     .answer = R"([{"id":"ls-5","type":"exam"}])",
     .expect = Expect::record},
    {.method = "postV2ExamComputerLearningSession",
     .call =
         [](CallContext& c, const Json& b) {
           // The token is passed after the body but belongs to the query, so the JSON holds only
           // exam_model_ids and language_id. The answer's ls-6 is also the id in the start and
           // finish rows, which write it out themselves and don't wait for this row.
           return resultOf(
               c.catalogue.postV2ExamComputerLearningSession(bodyFrom<V2ExamComputerLearningSessionPut>(b), token));
         },
     .verb = "POST",
     .path = u"/v2/exam-computer/learning-session"_qs,
     .query = tokenQuery,
     .body = R"({"exam_model_ids":[1],"language_id":"de"})",
     .answer = R"({"id":"ls-6"})",
     .expect = Expect::record},
    {.method = "patchV2ExamComputerStart",
     .call =
         [](CallContext& c, const Json& b) {
           // The three arguments go to three places: ls-6 ends the path, the body carries the
           // start time, the pass mark and the language, and the token goes into the query.
           return resultOf(c.catalogue.patchV2ExamComputerStart(
               u"ls-6"_qs, bodyFrom<V2ExamComputerLearningSessionPatchStart>(b), token));
         },
     .verb = "PATCH",
     .path = u"/v2/exam-computer/start/ls-6"_qs,
     .query = tokenQuery,
     .body = R"({"start":"2026-12-01T08:00:00.000Z","passed_percentage":80,"language_id":"de"})"},
    {.method = "postV2ExamComputerQuestionAnswer",
     .call =
         [](CallContext& c, const Json& b) {
           // An empty list is the smallest body here, and the key "answers" is still present with
           // []. Neither the path nor the body names a session, so the token is all that
           // identifies the sender.
           return resultOf(c.catalogue.postV2ExamComputerQuestionAnswer(bodyFrom<V2QuestionAnswersPost>(b), token));
         },
     .verb = "POST",
     .path = u"/v2/exam-computer/question-answer"_qs,
     .query = tokenQuery,
     .body = R"({"answers":[]})"},
    {.method = "patchV2ExamComputerFinish",
     .call =
         [](CallContext& c, const Json& b) {
           // Finishing has a body type of its own with an "end" key, where the start row has
           // "start". The times fit together: 08:00 to 08:30 UTC is half an hour for the same
           // ls-6.
           return resultOf(c.catalogue.patchV2ExamComputerFinish(
               u"ls-6"_qs, bodyFrom<V2ExamComputerLearningSessionPatchEnd>(b), token));
         },
     .verb = "PATCH",
     .path = u"/v2/exam-computer/finish/ls-6"_qs,
     .query = tokenQuery,
     .body = R"({"end":"2026-12-01T08:30:00.000Z"})"},
    {.method = "deleteV2ExamComputerCurrentLearningSession",
     .call = [](CallContext& c,
                const Json&) { return resultOf(c.catalogue.deleteV2ExamComputerCurrentLearningSession(token)); },
     .verb = "DELETE",
     .path = u"/v2/exam-computer/current-learning-session"_qs,
     .query = tokenQuery,
     .answer =
         R"({"id":"ec-1","name":"Station 1","driving_school":{"id":"ds-1","name":"Fahrschule Graz","learning_algorithm":{}}})",
     .expect = Expect::record},

    {.method = "getEmployeeColleagues",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getEmployeeColleagues()); },
     .verb = "GET",
     .path = u"/employee/colleagues"_qs,
     .answer = R"([{"id":"em-1","active":true,"firstname":"Katharina","surname":"Beispielhofer"},)"
               R"({"id":"em-2","active":true,"firstname":"Stefan","surname":"Mustermayr"}])",
     .expect = Expect::record},
    {.method = "getEmployeeColleagueAppointments",
     .call =
         [](CallContext& c, const Json&) {
           // Both dates are plain strings side by side, so swapping them would still compile.
           // Different values for start and end make a swap visible, and 31.12.2026 shows that the
           // day comes first.
           return resultOf(
               c.catalogue.getEmployeeColleagueAppointments(u"em-1"_qs, u"01.12.2026"_qs, u"31.12.2026"_qs));
         },
     .verb = "GET",
     .path = u"/employee/colleague/em-1/appointments"_qs,
     .query = {{u"start"_qs, u"01.12.2026"_qs}, {u"end"_qs, u"31.12.2026"_qs}},
     .answer = R"({"driving_lessons":[{"id":"dl-1","edges":{"start_location":{"name":"Uferweg 12"}}}],"courses":[]})",
     .expect = Expect::record},
    {.method = "getEmployeeStudents",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getEmployeeStudents(100, u"Berger"_qs)); },
     .verb = "GET",
     .path = u"/employee/students"_qs,
     .query = {{u"offset"_qs, u"100"_qs},
               {u"pageSize"_qs, u"50"_qs},
               {u"sortAsc"_qs, u"false"_qs},
               {u"sort"_qs, u"created_at"_qs},
               {u"query"_qs, u"Berger"_qs},
               {u"idsOnly"_qs, u"false"_qs},
               {u"operation"_qs, u"read"_qs}},
     .answer = R"([{"id":"st-1","active":true}])",
     .expect = Expect::record},
    {.method = "getEmployeeStudentDetails",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getEmployeeStudentDetails(u"st-1"_qs)); },
     .verb = "GET",
     .path = u"/employee/student/st-1/details"_qs,
     .answer = R"({"id":"st-1","customer_number":"K-7","edges":{"purchases":[{"id":"pu-1","edges":{"invoices":[{"id":"in-1","paid_amount":10.0}]}}]}})",
     .expect = Expect::record},
    {.method = "patchEmployeeStudentProfilePicture",
     .call =
         [](CallContext& c, const Json& b) {
           // The picture is described by an object nested under "image", and no picture bytes are
           // passed. Its blur_hash is an explicit null, which in JSON is not the same as leaving
           // the key out.
           return resultOf(
               c.catalogue.patchEmployeeStudentProfilePicture(u"st-1"_qs, bodyFrom<EmployeeStudentPicturePatch>(b)));
         },
     .verb = "PATCH",
     .path = u"/employee/student/st-1/profile-picture"_qs,
     .body = R"({"image":{"id":"img-1","width":640,"height":480,"format":"jpeg","blur_hash":null}})"},
    {.method = "putEmployeeStudentTrainingCard",
     .call =
         [](CallContext& c, const Json& b) {
           // Three ids of the same type follow each other: student, driving lesson, then tt-1. The
           // path puts the first two directly together and the third after "training-card", so the
           // distinct prefixes st, dl and tt show at once if two change places.
           return resultOf(c.catalogue.putEmployeeStudentTrainingCard(u"st-1"_qs, u"dl-1"_qs, u"tt-1"_qs,
                                                                      bodyFrom<EmployeeStudentTrainingCardPost>(b)));
         },
     .verb = "PUT",
     .path = u"/employee/student/st-1/dl-1/training-card/tt-1"_qs,
     .body = R"({"amount":2,"note":null})",
     .answer = R"({"id":"tcs-1","amount":2})",
     .expect = Expect::record},
    {.method = "putEmployeeCourseLessonStudent",
     .call =
         [](CallContext& c, const Json& b) {
           // The lesson comes before the student, in the call as in the path. The false for
           // checked_via_qr_code is written out in the body, not left to be understood from a
           // missing key.
           return resultOf(
               c.catalogue.putEmployeeCourseLessonStudent(u"cl-1"_qs, u"st-1"_qs, bodyFrom<CourseLessonPatch>(b)));
         },
     .verb = "PUT",
     .path = u"/employee/course-lesson/cl-1/student/st-1"_qs,
     .body = R"({"present":true,"checked_via_qr_code":false})",
     .answer = R"({"id":"cls-1","present":true})",
     .expect = Expect::record},
    {.method = "patchEmployeeCourseLessonStudentSignature",
     .call =
         [](CallContext& c, const Json& b) {
           // The signature is given as the id of an image, img-2, so this is a plain JSON body,
           // unlike the logbook entries, whose signatures travel as form parts.
           return resultOf(c.catalogue.patchEmployeeCourseLessonStudentSignature(u"cl-1"_qs, u"st-1"_qs,
                                                                                 bodyFrom<SignaturePatch>(b)));
         },
     .verb = "PATCH",
     .path = u"/employee/course-lesson/cl-1/student/st-1/signature"_qs,
     .body = R"({"signature_image_id":"img-2"})"},
    {.method = "patchEmployeeDrivingLessonEmployeeSignature",
     .call =
         [](CallContext& c, const Json& b) {
           // The employee's and the student's signature on a driving lesson share the
           // SignaturePatch type, so only the method and the path say who signed. Here em-1
           // follows the "employee" segment.
           return resultOf(c.catalogue.patchEmployeeDrivingLessonEmployeeSignature(u"dl-1"_qs, u"em-1"_qs,
                                                                                   bodyFrom<SignaturePatch>(b)));
         },
     .verb = "PATCH",
     .path = u"/employee/driving-lesson/dl-1/employee/em-1/signature"_qs,
     .body = R"({"signature_image_id":"img-3"})"},
    {.method = "patchEmployeeDrivingLessonStudentSignature",
     .call =
         [](CallContext& c, const Json& b) {
           // Same lesson dl-1 as the row above, but with "student" and st-1 in the path. Each
           // signature row has its own image id, img-2 to img-4, so a body taken from the wrong
           // row stands out.
           return resultOf(c.catalogue.patchEmployeeDrivingLessonStudentSignature(u"dl-1"_qs, u"st-1"_qs,
                                                                                  bodyFrom<SignaturePatch>(b)));
         },
     .verb = "PATCH",
     .path = u"/employee/driving-lesson/dl-1/student/st-1/signature"_qs,
     .body = R"({"signature_image_id":"img-4"})"},
};

// The prefix must differ from that of other tables instantiating CatalogueRowTest, or their tests
// would share full names. A row whose rowName repeats another in this table is refused by
// GoogleTest.
INSTANTIATE_TEST_SUITE_P(StationAndStaff, CatalogueRowTest, ::testing::ValuesIn(stationAndStaffRows), rowName);

}  // namespace
}  // namespace morvik::test
