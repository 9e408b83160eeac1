/*
 * Flattens courses into pairs of references without copying, so growing the course list afterwards
 * may leave the pairs dangling.
 */
#include "course_lessons_with_course.h"

std::vector<CourseLessonWithCourse> courseLessonsWithCourse(const std::vector<Course>& courses) {
  std::vector<CourseLessonWithCourse> lessons;
  for (const Course& course : courses) {
    for (const CourseLesson& lesson : course.edges.courseLessons) lessons.push_back({lesson, course});
  }
  return lessons;
}
