#pragma once
// The side drawer's destinations, worked out from what the home page knows of the user: which
// features the school offers, whether the user is an employee, and the exam models.

#include <QString>
#include <QVariantMap>

#include <vector>

namespace morvik {

struct Destination {
  QString key;
  // The German source text, looked up at each build; an exam model's label is its abbreviation.
  QString label;
  bool labelTranslated = true;
  // The icon's name: calendar, school, summary, examModel, quiz, search, bookmark,
  // bookmarkOutlined, goal, avatar.
  QString icon;
  // The page's registered name and its construction parameters.
  QString page;
  QVariantMap arguments;
  bool dividerAfter = false;

  bool operator==(const Destination&) const = default;
};

struct DestinationInputs {
  struct ExamModel {
    qint64 id = 0;
    QString abbreviation;  // the model's first one; empty without any
  };

  bool employee = false;
  bool drivingSchoolTab = false;  // "/driving_school_tab/students" for learners
  bool logbook = false;           // "/logbook" for learners
  std::vector<ExamModel> examModels{};  // the learning engine's, in its order
  bool hasSavedQuestions = false;
};

std::vector<Destination> buildDestinations(const DestinationInputs& inputs);
// The key the home page starts on.
QString firstTabOf(const DestinationInputs& inputs);
// The position of the first destination with the key; 0 when there is none.
int selectedIndexOf(const std::vector<Destination>& destinations, const QString& key);

}  // namespace morvik
