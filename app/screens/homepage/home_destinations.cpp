/*
 * Builds the drawer's ordered list of entries from a few facts about the user, and tells which key
 * to start on and where a key stands. The order of the push_back() calls is the order of the list.
 * Keys tie the functions together: the one firstTabOf() returns is in the list that
 * buildDestinations() makes from the same inputs, and selectedIndexOf() finds it there.
 */
#include "home_destinations.h"


#include <algorithm>

namespace morvik {

namespace {

Destination destination(QString key, QString label, QString icon, QString page, QVariantMap arguments = {}) {
  Destination made;
  made.key = std::move(key);
  made.label = std::move(label);
  made.icon = std::move(icon);
  made.page = std::move(page);
  made.arguments = std::move(arguments);
  return made;
}

}  // namespace

std::vector<Destination> buildDestinations(const DestinationInputs& inputs) {
  const bool hasModules = !inputs.examModels.empty();
  std::vector<Destination> destinations;
  if (inputs.employee)
    destinations.push_back(destination(u"calendar"_qs, u"Termine"_qs, u"calendar"_qs, u"EmployeeAppointmentsTab"_qs));
  if (inputs.drivingSchoolTab)
    destinations.push_back(destination(u"education"_qs, u"Ausbildung"_qs, u"school"_qs, u"DrivingSchoolTab"_qs));
  if (inputs.logbook) {
    destinations.push_back(destination(u"logbook"_qs, u"Fahrten"_qs, u"summary"_qs, u"LogbookTab"_qs));
    // Set on the entry just added, so it has to follow its push. Without a logbook there is no
    // divider before the exam models.
    destinations.back().dividerAfter = true;
  }
  for (const DestinationInputs::ExamModel& model : inputs.examModels) {
    // The id makes the key distinct per model: id 7 gives "examModel_7".
    Destination entry = destination(u"examModel_"_qs + QString::number(model.id), model.label, u"examModel"_qs,
                                    u"ExamModelScreen"_qs, {{u"examModelId"_qs, model.id}});
    entry.labelTranslated = model.labelTranslated;
    entry.iconPath = model.iconPath;
    destinations.push_back(std::move(entry));
  }
  // At this point back() is the last exam model. Without models it would be an earlier entry, or
  // the list would be empty, hence the check.
  if (hasModules) destinations.back().dividerAfter = true;
  // The selection offers the engine's exam models itself.
  destinations.push_back(
      destination(u"exam"_qs, u"Prüfung"_qs, u"quiz"_qs, u"ExamModelsSelection"_qs, {{u"preselect"_qs, true}}));
  destinations.push_back(destination(u"search_questions"_qs, u"Frage suchen"_qs, u"search"_qs,
                                     u"QuestionOverviewScreen"_qs,
                                     {{u"title"_qs, u"Frage suchen"_qs},
                                      {u"source"_qs, u"all"_qs},
                                      {u"sort"_qs, u"questionNrAsc"_qs}}));
  destinations.push_back(destination(u"marked_questions"_qs, u"Markierte Fragen"_qs,
                                     inputs.hasSavedQuestions ? u"bookmark"_qs : u"bookmarkOutlined"_qs,
                                     u"SavedQuestionOverviewScreen"_qs));
  destinations.back().dividerAfter = true;
  // The key stays "goal" with or without exam models and just the page differs, so a start on this
  // tab finds its entry in both cases.
  destinations.push_back(
      destination(u"goal"_qs, u"Ziele"_qs, u"goal"_qs, hasModules ? u"GoalTab"_qs : u"NoModulesPage"_qs));
  destinations.push_back(destination(u"settings"_qs, u"Einstellungen"_qs, u"avatar"_qs, u"ProfileAvatarScreen"_qs));
  return destinations;
}

QString firstTabOf(const DestinationInputs& inputs) {
  // Without exam models, a user with both logbook and driving school tab starts on "education"; if
  // either is missing, the start is "goal".
  return inputs.examModels.empty() && inputs.logbook && inputs.drivingSchoolTab ? u"education"_qs : u"goal"_qs;
}

int selectedIndexOf(const std::vector<Destination>& destinations, const QString& key) {
  const auto found = std::find_if(destinations.begin(), destinations.end(),
                                  [&](const Destination& destination) { return destination.key == key; });
  return found == destinations.end() ? 0 : int(found - destinations.begin());
}

}  // namespace morvik
