// What the education records do beyond the case tables: a step's state and shown designation,
// the lessons of courses beside their course, the training-card body, the two meanings of an
// exam-list student's "student", the barrier secrets, and the sample back-end's answers
// written and read again.

#include "models/course.h"
#include "models/education/course_lessons_with_course.h"
#include "models/education/education_path_step_extension.h"
#include "models/education/training_card_post.h"
#include "models/education_path_step.h"
#include "models/employee_appointments.h"
#include "models/exam_list_student.h"
#include "models/runtime/date_time.h"
#include "models/runtime/model_write.h"
#include "models/student.h"
#include "models/v2_practice_area_access.h"
#include "models/v2_student_education.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using nlohmann::ordered_json;

// The view covers the caller's characters without copying them, so the text has to live until
// fromJsonText returns. The literals and local strings passed in this file do. The cast is there
// because Qt counts sizes with a signed type while string_view uses an unsigned one.
template <class T>
T read(std::string_view json) {
  return T::fromJsonText(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
}

// Either flag is enough by itself, and both together change nothing. The empty record shows that
// missing flags count as not checked, and the last row that dependency_not_checked does not make a
// step done.
TEST(EducationPathStepExtension, DoneWhenCheckedByHandOrBySystem) {
  struct Case {
    const char* json;
    bool done;
  };
  for (const Case& c : {Case{R"({})", false}, Case{R"({"manually_checked": true})", true},
                        Case{R"({"system_checked": true})", true},
                        Case{R"({"manually_checked": true, "system_checked": true})", true},
                        Case{R"({"dependency_not_checked": true})", false}}) {
    EXPECT_EQ(EducationPathStepExtension::isDone(read<EducationPathStep>(c.json)), c.done) << c.json;
  }
}

// An empty designation is a value and is shown as it is, so the third row gives "" and not "1.
// Sehtest". With both keys missing the result compares equal to "", and as Qt treats a null and an
// empty QString as equal, that row does not tell the two apart.
TEST(EducationPathStepExtension, ShownDesignationFallsBackOnlyWhenNull) {
  struct Case {
    const char* json;
    const char* shown;
  };
  for (const Case& c : {Case{R"({"designation": "Sehtest", "extended_designation": "1. Sehtest"})", "Sehtest"},
                        Case{R"({"designation": null, "extended_designation": "1. Sehtest"})", "1. Sehtest"},
                        Case{R"({"designation": "", "extended_designation": "1. Sehtest"})", ""},
                        Case{R"({})", ""}}) {
    EXPECT_EQ(EducationPathStepExtension::shownDesignation(read<EducationPathStep>(c.json)), QString(c.shown))
        << c.json;
  }
}

TEST(CourseLessonsWithCourse, LessonsCourseByCourseWithoutChangingTheCourses) {
  // Held to the end of the test, so a time taken from the clock cannot make two dumps of the same
  // course differ.
  const ScopedDateTimeClock clock(1797327000250000);
  const auto courses = Course::parseListText(R"([
      {"id": "c1", "edges": {"course_lessons": [{"id": "a"}, {"id": "b"}]}},
      {"id": "c2", "edges": {"comments": []}},
      {"id": "c3"},
      {"id": "c4", "edges": {"course_lessons": [{"id": "c"}]}}])");
  // The dumps are taken before the call, so the comparison at the end shows whether the call
  // changed its input.
  std::vector<std::string> before;
  for (const Course& course : courses) before.push_back(course.toJson().dump());

  const auto lessons = courseLessonsWithCourse(courses);

  ASSERT_EQ(lessons.size(), 3u);
  // c1 gives two lessons and c4 one. c2 has edges without course_lessons and c3 has no edges, and
  // both add nothing instead of failing.
  const std::pair<const char*, const char*> expected[] = {{"a", "c1"}, {"b", "c1"}, {"c", "c4"}};
  for (size_t i = 0; i < lessons.size(); ++i) {
    EXPECT_EQ(lessons[i].lesson.id, expected[i].first);
    EXPECT_EQ(lessons[i].course.id, expected[i].second);
    // The lesson's own link back stays null; the course is reached through the pair, not written
    // into the lesson.
    EXPECT_EQ(lessons[i].lesson.edges.course, nullptr);
  }
  // Equal addresses mean that the result refers to the lesson inside courses and holds no copy, so
  // courses must outlive lessons and keep its items in place.
  EXPECT_EQ(&lessons[2].lesson, &courses[3].edges.courseLessons.items()[0]);
  for (size_t i = 0; i < courses.size(); ++i) EXPECT_EQ(courses[i].toJson().dump(), before[i]);
  EXPECT_TRUE(courseLessonsWithCourse({}).empty());
}

// The note is written as null and not left out of the body.
TEST(TrainingCardPost, SendsTheAmountAndNoNote) {
  EXPECT_EQ(trainingCardPost(5).toJson().dump(), R"({"amount":5,"note":null})");
}

// The same key holds a text at the top and a record inside edges, so neither may overwrite the
// other. The inner record was read with an id alone, yet is written with its own edges.
TEST(ExamListStudent, StudentIsATextAboveAndARecordInsideEdges) {
  const auto student = read<ExamListStudent>(R"({"student": "", "edges": {"student": {"id": "st-1"}}})");
  const ordered_json written = student.toJson();
  EXPECT_EQ(written.at("student"), "");
  EXPECT_EQ(written.at("edges").at("student").at("id"), "st-1");
  EXPECT_TRUE(written.at("edges").at("student").contains("edges"));
}

TEST(V2PracticeAreaAccess, BarrierCodesAreSecret) {
  // The same record is written twice, first plainly and then with the redaction alive, so the
  // hiding happens on writing and the values held stay as read. A null code stays null and is not
  // starred.
  const auto access = read<V2PracticeAreaAccess>(R"({"guidAndroid": "g-1", "guidIOS": null, "keyCode": "4711"})");
  EXPECT_EQ(access.toJson().dump(), R"({"guidAndroid":"g-1","guidIOS":null,"keyCode":"4711"})");
  const models::SecretRedaction redaction;
  EXPECT_EQ(access.toJson().dump(), R"({"guidAndroid":"***","guidIOS":null,"keyCode":"***"})");
}

// A file that cannot be opened gives an empty string here, which the caller has to check for.
std::string fixture(const char* name) {
  std::ifstream in(std::string(SAMPLE_FIXTURES_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writing what was read and reading it again gives the same document.
template <class T>
void expectStableRoundTrip(const char* name) {
  SCOPED_TRACE(name);
  const std::string text = fixture(name);
  // A failed ASSERT leaves this helper but not the test that called it, so the next fixture is
  // still tried.
  ASSERT_FALSE(text.empty());
  // The first written text is the measure, not the fixture itself, so spacing or written defaults
  // may differ from the file as long as a second pass changes nothing more.
  const std::string once = read<T>(text).toJson().dump();
  EXPECT_EQ(read<T>(once).toJson().dump(), once);
}

TEST(SampleAnswers, ReadWriteReadKeepsThem) {
  // Both passes read under the same clock, so a default taken from it could not make them differ.
  const ScopedDateTimeClock clock(1797327000250000);
  expectStableRoundTrip<V2StudentEducation>("student_education.json");
  expectStableRoundTrip<EmployeeAppointments>("colleague_appointments.json");
}

}  // namespace
