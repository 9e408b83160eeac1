/*
 * Prepares the screen for one curriculum: its title, an error text and a calendar limited to its
 * lessons. On each store change or newly set id, update() builds a filtered copy of the student's
 * education and gives it to the calendar model. The copy is owned here, while the calendar gets
 * only a raw pointer to it.
 */
#include "curriculum_screen_controller.h"

#include "provider/api/api_provider.h"

#include "models/v2_student_education.h"
#include "models/v2_student_education_course_lesson.h"
#include "models/v2_student_education_curriculum.h"

namespace morvik {

CurriculumScreenController::CurriculumScreenController(QObject* parent)
    : CurriculumScreenController(ApiProvider::instance(), parent) {}

CurriculumScreenController::CurriculumScreenController(ApiProvider& store, QObject* parent)
    : QObject(parent),
      store_(store),
      calendar_(store, {.showAllCourseLessons = true, .suggestForUncoveredCurricula = false, .compact = true,
                        .markReserved = true}) {
  connect(&store_, &ApiProviderBase::changed, this, &CurriculumScreenController::update);
}

CurriculumScreenController::~CurriculumScreenController() = default;

void CurriculumScreenController::setCurriculumId(int id) {
  // The id is not compared with the old one, so setting the same id also rebuilds the view.
  curriculumId_ = id;
  update();
}

void CurriculumScreenController::update() {
  const std::optional<V2StudentEducation>& education = store_.studentEducation();
  error_ = education ? QString() : u"education is null"_qs;
  title_.clear();
  // Without education the view stays empty but is still handed over, which replaces the previous
  // curriculum's lessons.
  auto view = std::make_unique<V2StudentEducation>();
  if (education) {
    for (const V2StudentEducationCurriculum& curriculum : education->curricula) {
      // All curricula are copied, not just the chosen one; only the lessons are filtered.
      view->curricula.push_back(curriculum.clone());
      if (curriculum.id == curriculumId_) title_ = curriculum.description;
    }
    for (const V2StudentEducationCourseLesson& lesson : education->courseLessons)
      if (lesson.curriculaIDs.contains(curriculumId_)) view->courseLessons.push_back(lesson.clone());
  }
  // Must be read before the view is moved away below.
  hasLessons_ = !view->courseLessons.empty();
  // The model lets go of the old view before it is freed.
  calendar_.setEducation(view.get(), ++viewRevision_);
  // Frees the previous view. Moving the pointer leaves the new object where it is, so the address
  // given to the calendar stays valid.
  view_ = std::move(view);
  emit changed();
}

}  // namespace morvik

#include "moc_curriculum_screen_controller.cpp"
