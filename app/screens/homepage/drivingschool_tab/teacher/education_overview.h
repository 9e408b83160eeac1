#pragma once
// What the teacher's student page shows of a learner's education: per purchase, the open
// invoices before each path definition, the path's name and its steps with their state.

#include <QString>

#include <optional>
#include <vector>

class EducationPathStep;
class Purchase;

namespace morvik {

// "17 Jahre", "1 Jahr 6 Monate", "?" when both are absent or 0; the words looked up.
QString ageText(std::optional<qint64> years, std::optional<qint64> months);
// Minutes as hours with one decimal in the current language, a zero decimal dropped: 90 → "1,5",
// 120 → "2".
QString hoursText(std::optional<qint64> minutes);
// The step's value by its type: the minimum age, the document type's key, the course's hours.
QString stepToValidate(const EducationPathStep& step);
// Every step of the definition that the step requires is done (true when it requires none).
bool hasAllRequiredSteps(const std::vector<EducationPathStep>& definitionSteps, const EducationPathStep& step);

struct EducationOverviewRow {
  QString kind;  // "invoices" (the card's title), "invoice", "path" or "step"
  QString title;
  QString subtitle;
  QString icon;  // the step type's key ("" without type)
  bool done = false;
  bool reachable = false;  // a step that is not done but whose required steps are
  bool operator==(const EducationOverviewRow&) const = default;
};

std::vector<EducationOverviewRow> educationOverviewRows(const Purchase& purchase);

}  // namespace morvik
