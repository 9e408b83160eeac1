#pragma once
// The side drawer's destinations, worked out from what the home page knows of the user: which
// features the school offers, whether the user is an employee, and the exam models.

#include <QString>
#include <QVariantMap>

#include <vector>

namespace morvik {

struct Destination {
  QString key;
  // The German source text, looked up at each build; an exam model's is its description.
  QString label;
  bool labelTranslated = true;
  // The icon's name: calendar, school, summary, examModel, quiz, search, bookmark,
  // bookmarkOutlined, goal, avatar.
  QString icon;
  // An exam model's own icon (path data), drawn in place of the named one.
  QString iconPath;
  // The page's registered name and its construction parameters.
  QString page;
  QVariantMap arguments;
  bool dividerAfter = false;

  bool operator==(const Destination&) const = default;
};

struct DestinationInputs {
  struct ExamModel {
    qint64 id = 0;
    // From the exam-model information table: the description and its icon.
    QString label;
    bool labelTranslated = true;
    QString iconPath;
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
