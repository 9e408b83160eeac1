#include "home_destinations.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace morvik;

namespace {

// The drawer as a list of keys with "|" for each divider.
QStringList drawn(const std::vector<Destination>& destinations) {
  QStringList keys;
  for (const Destination& destination : destinations) {
    keys << destination.key;
    if (destination.dividerAfter) keys << u"|"_qs;
  }
  return keys;
}

const std::vector<DestinationInputs::ExamModel> kTwoModels{{7, u"Grundwissen"_qs, true, u"M1 1h22"_qs},
                                                           {9, u"XY"_qs, false, u"M2 2h20"_qs}};

}  // namespace

TEST(HomeDestinationsTest, TheDrawerFollowsTheUserAndTheSchool) {
  const struct {
    const char* name;
    DestinationInputs inputs;
    QStringList drawer;
    QString firstTab;
    QString goalPage;
  } cases[] = {
      {"an employee with both features and two models",
       {.employee = true, .drivingSchoolTab = true, .logbook = true, .examModels = kTwoModels},
       {"calendar", "education", "logbook", "|", "examModel_7", "examModel_9", "|", "exam", "search_questions",
        "marked_questions", "|", "goal", "settings"},
       "goal",
       "GoalTab"},
      {"no models with both features",
       {.drivingSchoolTab = true, .logbook = true},
       {"education", "logbook", "|", "exam", "search_questions", "marked_questions", "|", "goal", "settings"},
       "education",
       "NoModulesPage"},
      {"no models with the logbook only",
       {.logbook = true},
       {"logbook", "|", "exam", "search_questions", "marked_questions", "|", "goal", "settings"},
       "goal",
       "NoModulesPage"},
      {"the education without the logbook",
       {.drivingSchoolTab = true, .examModels = kTwoModels},
       {"education", "examModel_7", "examModel_9", "|", "exam", "search_questions", "marked_questions", "|", "goal",
        "settings"},
       "goal",
       "GoalTab"},
      {"models with both features still start on the goal",
       {.drivingSchoolTab = true, .logbook = true, .examModels = kTwoModels},
       {"education", "logbook", "|", "examModel_7", "examModel_9", "|", "exam", "search_questions", "marked_questions",
        "|", "goal", "settings"},
       "goal",
       "GoalTab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Destination> destinations = buildDestinations(c.inputs);
    EXPECT_EQ(drawn(destinations), c.drawer);
    EXPECT_EQ(firstTabOf(c.inputs), c.firstTab);
    const auto goal = std::find_if(destinations.begin(), destinations.end(), [](const Destination& d) { return d.key == u"goal"_qs; });
    ASSERT_NE(goal, destinations.end());
    EXPECT_EQ(goal->page, c.goalPage);
  }
}

TEST(HomeDestinationsTest, ExamModelEntriesTakeNameAndIconFromTheTable) {
  const std::vector<Destination> destinations = buildDestinations({.examModels = kTwoModels});
  ASSERT_EQ(destinations[0].key, u"examModel_7"_qs);
  EXPECT_EQ(destinations[0].label, u"Grundwissen"_qs);
  EXPECT_TRUE(destinations[0].labelTranslated);
  EXPECT_EQ(destinations[0].iconPath, u"M1 1h22"_qs);
  EXPECT_EQ(destinations[0].arguments.value(u"examModelId"_qs).toLongLong(), 7);
  // A model outside the table shows its abbreviation as it is.
  EXPECT_EQ(destinations[1].label, u"XY"_qs);
  EXPECT_FALSE(destinations[1].labelTranslated);
  EXPECT_EQ(destinations[1].iconPath, u"M2 2h20"_qs);
  EXPECT_EQ(destinations[2].label, u"Prüfung"_qs);
  EXPECT_TRUE(destinations[2].labelTranslated);
  EXPECT_EQ(destinations[2].arguments, (QVariantMap{{u"preselect"_qs, true}}));
}

TEST(HomeDestinationsTest, TheBookmarkIsFilledWhileQuestionsAreSaved) {
  for (const bool saved : {false, true}) {
    const std::vector<Destination> destinations = buildDestinations({.hasSavedQuestions = saved});
    const auto marked = std::find_if(destinations.begin(), destinations.end(),
                                     [](const Destination& d) { return d.key == u"marked_questions"_qs; });
    EXPECT_EQ(marked->icon, saved ? u"bookmark"_qs : u"bookmarkOutlined"_qs);
  }
}

TEST(HomeDestinationsTest, AnUnknownKeyMarksTheFirstEntry) {
  const std::vector<Destination> destinations = buildDestinations({.logbook = true});
  EXPECT_EQ(selectedIndexOf(destinations, u"goal"_qs), 4);
  EXPECT_EQ(selectedIndexOf(destinations, u"examModel_3"_qs), 0);
  EXPECT_EQ(selectedIndexOf({}, u"goal"_qs), 0);
}
