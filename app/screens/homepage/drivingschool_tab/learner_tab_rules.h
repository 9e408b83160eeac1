#pragma once
// The rules of the learner's driving-school pages that are not the appointment list: which
// sub-tabs show, the rating colours and grades of the practice tab, the balance and the mail of
// the to-do tab, and the amounts of the open driving lessons.

#include "provider/learning/compartment_colors.h"

#include "models/runtime/date_time.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

class V2LearningAlgorithm;
class V2StudentEducation;
class V2StudentEducationCardEntry;
class V2StudentEducationCurriculum;

namespace morvik {

class ApiProvider;

struct LearnerTab {
  QString key;    // "appointments" for the appointments tab, else empty
  QString label;  // German source text
  QString page;   // the page's QML name
};
// The sub-tabs in their fixed order, those without feature or data left out.
std::vector<LearnerTab> visibleLearnerTabs(const ApiProvider& store, const V2StudentEducation& education);

// The colour of a (mean) rating among the school's compartment colours, top level first.
color::Argb ratingColor(const V2LearningAlgorithm& algorithm, double rating, const CardTheme& theme);
struct CardEntryGroup {
  QString name;  // the description, or "Unkategorisiert"
  std::vector<const V2StudentEducationCardEntry*> entries;
};
// Groups in the order their names first occur, entries in theirs.
std::vector<CardEntryGroup> groupCardEntries(const V2StudentEducation& education);
// The mean of the ratings above 0; 0 without any.
double meanRating(const V2StudentEducation& education);

// What the learner owes, as a negative amount: German "-120,50 €", "0,00 €"; the other
// languages as they write money ("-€120.50").
QString openBalanceText(double balance, const QString& languageCode);

// The curricula of the theory tab: not done first, then by abbreviation (UTF-16 order).
std::vector<const V2StudentEducationCurriculum*> sortedCurricula(const V2StudentEducation& education);
// "Reserviert am Mo. 21.12.2026 ab 10:00" for the first reserved or completed course lesson of
// the curriculum that ends after now; empty without one.
QString curriculumReservation(const V2StudentEducation& education, const V2StudentEducationCurriculum& curriculum,
                              const QString& languageId);
// "E dd.MM.yyyy" of the local date, weekday names of the language.
QString weekdayDateText(const DateTime& value, const QString& languageId);

// The mail that sends a document (or the general one) to the learner's school.
QUrl documentMailUrl(const ApiProvider& store, const std::optional<QString>& documentName);

}  // namespace morvik
