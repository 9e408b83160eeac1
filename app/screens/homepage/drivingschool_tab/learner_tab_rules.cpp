/*
 * Turns a learner's education record into what the driving-school pages show: tabs, practice
 * groups and their colours, the balance text, ordered curricula, reservation notes and a mail
 * link. The functions keep nothing between calls. groupCardEntries and sortedCurricula return
 * pointers into the education passed in, so that record must outlive the results and its lists
 * must not change meanwhile. A mean from meanRating can go straight into ratingColor, which rounds
 * it down to a whole level.
 */
#include "learner_tab_rules.h"

#include "contact_card.h"
#include "settings_rules.h"

#include "intl_localizations.h"
#include "provider/api/api_provider.h"
#include "utils/formats/text_formats.h"

#include "models/core/mapped_feature.h"
#include "models/v2_driving_school.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_card_entry.h"
#include "models/v2_student_education_course_lesson.h"
#include "models/v2_student_education_curriculum.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace morvik {

std::vector<LearnerTab> visibleLearnerTabs(const ApiProvider& store, const V2StudentEducation& education) {
  // With this feature off the result is empty, whatever data the education holds.
  const bool students = store.isFeatureEnabled(MappedFeature::drivingSchoolTabStudents);
  std::vector<LearnerTab> tabs;
  if (students) tabs.push_back({u"appointments"_qs, u"Termine"_qs, u"StudentAppointmentsTab"_qs});
  // No employee calendar here: employees reach theirs through the home page's calendar.
  if (students && (!education.toDos.empty() || education.openBalance))
    tabs.push_back({QString(), u"Aufgaben"_qs, u"StudentTodoTab"_qs});
  if (students && !education.educationCardEntries.empty())
    tabs.push_back({QString(), u"Praxis"_qs, u"StudentPracticalTab"_qs});
  if (students && !education.curricula.empty())
    tabs.push_back({QString(), u"Theorie"_qs, u"StudentTheoreticalTab"_qs});
  return tabs;
}

color::Argb ratingColor(const V2LearningAlgorithm& algorithm, double rating, const CardTheme& theme) {
  // Rounding down comes first, so a mean of 3.9 is coloured as a 3 and only a full 4 earns the top
  // colour.
  const double r = std::floor(rating);
  const std::vector<color::Argb> colors = DrivingSchoolColors::regularCompartmentsColors(algorithm, theme);
  const int n = int(colors.size());
  // Grey stands in for an empty palette, on which front() and back() would be undefined.
  if (n == 0) return 0xFF9E9E9E;
  if (r >= 4) return colors.front();
  if (r <= 1) return colors.back();
  // Only the levels 2 and 3 get this far. With five colours, 3 gives floor(1/3 * 4) = 1 and 2
  // gives floor(2/3 * 4) = 2; a single colour gives index 0.
  const int index = std::clamp(int(std::floor((4 - r) / 3 * (n - 1))), 0, n - 1);
  return colors[std::size_t(index)];
}

std::vector<CardEntryGroup> groupCardEntries(const V2StudentEducation& education) {
  std::vector<CardEntryGroup> groups;
  for (const V2StudentEducationCardEntry& entry : education.educationCardEntries) {
    // The fallback is the translated text, so an entry whose description is that very text lands
    // in the same group.
    const QString name = entry.description.value_or(models::Text(IntlLocalizations::i18n(u"Unkategorisiert"_qs)));
    auto group = std::find_if(groups.begin(), groups.end(), [&name](const CardEntryGroup& g) { return g.name == name; });
    // Inserting can move the vector's storage, so the iterator is taken anew from the result.
    if (group == groups.end()) group = groups.insert(groups.end(), CardEntryGroup{name, {}});
    group->entries.push_back(&entry);
  }
  return groups;
}

double meanRating(const V2StudentEducation& education) {
  double sum = 0;
  int count = 0;
  for (const V2StudentEducationCardEntry& entry : education.educationCardEntries) {
    // Unrated entries count in neither the sum nor the divisor: 0, 3 and 4 give 3.5.
    if (entry.rating <= 0) continue;
    sum += double(entry.rating);
    ++count;
  }
  return count == 0 ? 0.0 : sum / count;
}

QString openBalanceText(double balance, const QString& languageCode) {
  // The sign of the balance is dropped and a minus set for any amount but zero, so 120.5 and
  // -120.5 read the same.
  if (languageCode != u"de") return formatMoney(balance != 0 ? -std::abs(balance) : 0.0, languageCode);
  // QString::number ignores the locale and writes a point without thousands separators, hence the
  // replacement: 1234.5 becomes "-1234,50 €".
  return (balance != 0 ? u"-"_qs : QString()) + QString::number(std::abs(balance), 'f', 2).replace(u'.', u',') +
         u" €"_qs;
}

std::vector<const V2StudentEducationCurriculum*> sortedCurricula(const V2StudentEducation& education) {
  std::vector<const V2StudentEducationCurriculum*> sorted;
  for (const V2StudentEducationCurriculum& curriculum : education.curricula) sorted.push_back(&curriculum);
  // The stable sort keeps curricula with equal state and abbreviation in the record's order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
    if (a->done != b->done) return !a->done;
    return a->abbreviation.toString() < b->abbreviation.toString();
  });
  return sorted;
}

QString weekdayDateText(const DateTime& value, const QString& languageId) {
  // Weekday and date both come from the local time; near midnight the UTC day could be a different
  // one.
  const QDateTime local = value.toLocal().toQDateTime();
  const QLocale locale(languageId.isEmpty() ? u"de"_qs : languageId);
  return locale.dayName(local.date().dayOfWeek(), QLocale::ShortFormat) + u' ' + local.toString(u"dd.MM.yyyy"_qs);
}

QString curriculumReservation(const V2StudentEducation& education, const V2StudentEducationCurriculum& curriculum,
                              const QString& languageId) {
  const DateTime now = DateTime::now();
  for (const V2StudentEducationCourseLesson& lesson : education.courseLessons) {
    // A lesson without an end is skipped, while one already under way still counts. The first
    // match in list order wins, which need not be the earliest start.
    if (!lesson.end || !(now < *lesson.end) || !lesson.curriculaIDs.contains(curriculum.id)) continue;
    if (lesson.type != u"reserved" && lesson.type != u"completed") continue;
    return IntlLocalizations::i18n(u"Reserviert am {date} ab {time}"_qs,
                                   {{u"date"_qs, weekdayDateText(lesson.start, languageId)},
                                    {u"time"_qs, lesson.start.toLocal().toQDateTime().toString(u"HH:mm"_qs)}});
  }
  return {};
}

QUrl documentMailUrl(const ApiProvider& store, const std::optional<QString>& documentName) {
  // Without a student the link is still built, with an empty name and address.
  const V2Student* student = store.student() ? &*store.student() : nullptr;
  const QString learner = student ? student->firstname + u' ' + student->surname : QString();
  const QString subject = documentName.value_or(u"Dokument"_qs) + u" von "_qs + learner;
  const std::optional<QString> reason =
      documentName ? std::optional(u"Anbei übermittle ich Ihnen ”"_qs + *documentName + u'"') : std::nullopt;
  const QString address =
      student && student->drivingSchool ? student->drivingSchool->contactMail.value_or(models::Text()) : QString();
  return mailtoUrl(address, subject, contactMailBodyText(store, student, reason));
}

}  // namespace morvik
