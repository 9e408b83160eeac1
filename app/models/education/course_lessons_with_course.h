#pragma once

#include "models/course.h"
#include "models/course_lesson.h"

#include <vector>

// A lesson beside the course that lists it. Both point into the courses the view was made
// from, which must outlive it; the lesson's own "course" relation is left as it was read, so
// the courses stay trees and can still be written.
struct CourseLessonWithCourse {
  const CourseLesson& lesson;
  const Course& course;
};

// The lessons of every course, course by course in list order, each lesson in its course's
// order; a course whose lesson relation is null adds none.
std::vector<CourseLessonWithCourse> courseLessonsWithCourse(const std::vector<Course>& courses);
