// The compact calendar's notes from the store: the cancellation card and the lesson places
// follow the learner's education view and the school's features.

#include "store_fixture.h"
#include "store_records.h"

#include "simple_calendar_notes.h"

#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

// Puts a learner and an education view into the store by answered requests, so the notes are
// tested against what the store holds after a real read.
class SimpleCalendarNotesTest : public StoreTest {
 protected:
  void loadLearner(const std::vector<std::string>& features) {
    loadStudent(test::text(studentJson({{"driving_school", {{"features", features}}}})));
  }
  void loadEducation(const ordered_json& education) {
    // The answer has to stand ready before the request runs.
    answer("GET", u"/v2/student/education"_qs, test::text(education));
    run(store->getV2StudentEducation());
  }
};

}  // namespace

TEST_F(SimpleCalendarNotesTest, NothingShowsWithoutLearner) {
  SimpleCalendarNotes notes(*store);
  EXPECT_EQ(notes.cancellationConditions(), u""_qs);
  EXPECT_FALSE(notes.showLocation());
}

TEST_F(SimpleCalendarNotesTest, TheCardAndThePlacesFollowTheStore) {
  // The notes exist before the loads, so they must follow later changes in the store.
  SimpleCalendarNotes notes(*store);
  QSignalSpy changed(&notes, &SimpleCalendarNotes::changed);
  // Near misses: the feature is for course lessons and the condition for exams, so neither may
  // show.
  loadLearner({"/driving_school_tab/students/appointments/course_lessons/show_location"});
  loadEducation({{"cancellation_conditions_exams", "48 h"}});
  EXPECT_EQ(notes.cancellationConditions(), u""_qs);
  EXPECT_FALSE(notes.showLocation());

  loadLearner({"/driving_school_tab/students/appointments/driving_lessons/show_location"});
  loadEducation({{"cancellation_conditions_driving_lessons", "Bis 24 h vorher kostenlos"}});
  // The spy counts since before the first load; more than two signals are allowed.
  EXPECT_GE(changed.count(), 2);
  EXPECT_EQ(notes.cancellationConditions(), u"Bis 24 h vorher kostenlos"_qs);
  EXPECT_TRUE(notes.showLocation());
}
