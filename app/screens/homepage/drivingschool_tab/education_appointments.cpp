#include "education_appointments.h"

#include "exam_model_info.h"

#include "intl_localizations.h"
#include "provider/api/api_provider.h"
#include "provider/learning/compartment_colors.h"
#include "utils/themes/color/blend.h"
#include "utils/themes/color_parsing.h"
#include "utils/themes/readable_colors.h"

#include "models/core/mapped_feature.h"
#include "models/runtime/stable_key_sort.h"
#include "models/v2_driving_school.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_course_lesson.h"
#include "models/v2_student_education_curriculum.h"
#include "models/v2_student_education_driving_lesson.h"
#include "models/v2_student_exam.h"
#include "models/v2_student_multiphase_training.h"
#include "models/v2_white_label.h"
#include "models/v2_white_label_appointments_color_scheme.h"

#include <QColor>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>

namespace morvik {

namespace {

// 24 x 24 path data, as PathIcon draws it.
const QString kMenuBookIcon =
    u"M21 5c-1.1-.35-2.3-.5-3.5-.5-1.95 0-4.05.4-5.5 1.5-1.45-1.1-3.55-1.5-5.5-1.5S2.45 4.9 1 6v14.65"
    u"c1.45-1.1 3.55-1.5 5.5-1.5s4.05.4 5.5 1.5c1.35-.85 3.8-1.5 5.5-1.5 1.65 0 3.35.3 4.75 1.05V6"
    u"c-.6-.45-1.25-.75-2-1zM21 18.5c-1.1-.35-2.3-.5-3.5-.5-1.7 0-4.15.65-5.5 1.5V8c1.35-.85 3.8-1.5"
    u" 5.5-1.5 1.2 0 2.4.15 3.5.5z"_qs;
const QString kDesktopIcon = u"M2 3h20v14h-8v2h3v2H7v-2h3v-2H2z M4 5v10h16V5z"_qs;
const QString kAssignmentIcon =
    u"M5 3h4.2a3 3 0 0 1 5.6 0H19v18H5z M7 5v14h10V5h-2v2H9V5z M8 10h8v2H8z M8 14h6v2H8z"_qs;

QString lookedUp(const char16_t* text) { return IntlLocalizations::i18n(QString::fromUtf16(text)); }

QString classIcon(const QString& abbreviation) { return examModelIconPathFor(abbreviation); }

// The icon of a driving licence class ("B" for a lesson without); a list's entries are of a few
// classes, so each class is looked up once.
class ClassIcons {
 public:
  const QString& of(const std::optional<models::Text>& licenseClass) {
    return of(licenseClass ? licenseClass->utf8() : std::string_view("B"));
  }
  const QString& of(std::string_view key) {
    for (const auto& [looked, icon] : icons_)
      if (looked == key) return icon;
    return icons_.emplace_back(key, classIcon(QString::fromUtf8(key.data(), qsizetype(key.size())))).second;
  }

 private:
  std::vector<std::pair<std::string, QString>> icons_;
};

// The back-end's type names are ASCII: compared in the record's UTF-8 as they are, each name's
// length known where it is compared.
template <std::size_t N>
bool isType(const models::Text& type, const char (&name)[N]) {
  return type.utf8() == std::string_view(name, N - 1);
}

// The position of the first of the items, sorted by id, whose id is not below `id`, found in
// steps that do not branch on the comparisons: a list's lessons name curricula in no order a
// processor could predict.
template <typename T, typename IdOf>
std::size_t firstNotBelow(const std::vector<T>& items, qint64 id, IdOf idOf) {
  if (items.empty()) return 0;
  const T* first = items.data();
  for (std::size_t size = items.size(); size > 1; size -= size / 2)
    first = idOf(first[size / 2]) < id ? first + size / 2 : first;
  return std::size_t(first - items.data()) + (idOf(*first) < id);
}

constexpr qint64 kDayUs = 86'400'000'000LL;

// The local calendar day of an instant as a count of days, with one look-up of the zone.
qint64 localDayNumber(const DateTime& value) {
  const qint64 wall = value.microsecondsSinceEpoch() + qint64(value.toLocal().offsetFromUtc()) * 1'000'000LL;
  return wall >= 0 ? wall / kDayUs : -((-wall - 1) / kDayUs) - 1;
}

// A reserved course lesson not done is missed once a day has passed since the local midnight
// that began its day: its day is at the latest that of the instant a day before now, which is
// found once for a whole list.
class MissedRule {
 public:
  explicit MissedRule(const DateTime& now)
      : lastMissedDay_(
            localDayNumber(DateTime::fromMicrosecondsSinceEpoch(now.microsecondsSinceEpoch() - kDayUs, false))) {}

  bool missed(const V2StudentEducationCourseLesson& lesson) const {
    return isType(lesson.type, "reserved") && !lesson.done && localDayNumber(lesson.start) <= lastMissedDay_;
  }

 private:
  qint64 lastMissedDay_;
};

bool isReservedOrDone(const V2StudentEducationCourseLesson& lesson) {
  return isType(lesson.type, "reserved") || isType(lesson.type, "completed") || lesson.done;
}
bool covers(const V2StudentEducationCourseLesson& lesson, const MissedRule& missedRule) {
  return lesson.done || isType(lesson.type, "completed") ||
         (isType(lesson.type, "reserved") && !missedRule.missed(lesson));
}

// The words of the entries, looked up once for a whole list.
struct EntryWords {
  QString drivingLesson = lookedUp(u"Fahrlektion");
  QString drivingLessonOpening = drivingLesson + u" ("_qs;
  // A driving lesson whose description holds one of these is titled by its description alone.
  std::array<QLatin1StringView, 3> drivingLessonWords = {
      QLatin1StringView("fahrlektion"), QLatin1StringView("fahrstunde"), QLatin1StringView("fahrt")};
  QString course = lookedUp(u"Kurs");
  QString courseOpening = course + u" ("_qs;
  QString lowerCourse = course.toLower();
  QString exam = lookedUp(u"Prüfung");
  QString theoryExam = lookedUp(u"Prüfung Theorie");
  QString practicalExam = lookedUp(u"Prüfung Praxis");
  QString reserved = lookedUp(u"Reserviert");
  QString missed = lookedUp(u"Verpasst");
  QString deadlineStart = lookedUp(u"Frist Beginn");
  QString deadlineEnd = lookedUp(u"Frist Ende");
};

// A text lowered for finding words in it. An ASCII word is looked for in the text's UTF-8 with
// its ASCII letters lowered, which holds the word exactly when the lowered text does: beyond
// ASCII only the Kelvin sign ("k") and the dotted capital I ("i" and a dot) lower to ASCII
// letters, and a text holding either is lowered as a whole, as are texts searched for other words.
class LoweredText {
 public:
  explicit LoweredText(const models::Text& text) : text_(text) {
    const std::string_view utf8 = text.utf8();
    asciiExact_ = utf8.find("\xE2\x84\xAA") == std::string_view::npos && utf8.find("\xC4\xB0") == std::string_view::npos;
    if (!asciiExact_) return;
    ascii_.resize(qsizetype(utf8.size()));
    std::transform(utf8.begin(), utf8.end(), ascii_.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; });
  }

  bool holds(const QString& lowerWord) {
    const bool asciiWord = std::all_of(lowerWord.begin(), lowerWord.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (asciiWord && asciiExact_) {
      const std::string_view haystack(ascii_.data(), std::size_t(ascii_.size()));
      return std::search(haystack.begin(), haystack.end(), lowerWord.begin(), lowerWord.end(),
                         [](char a, QChar b) { return a == char(b.unicode()); }) != haystack.end();
    }
    return lowered().contains(lowerWord);
  }
  // An ASCII word.
  bool holds(QLatin1StringView lowerWord) {
    if (!asciiExact_) return lowered().contains(lowerWord);
    const std::string_view haystack(ascii_.data(), std::size_t(ascii_.size()));
    return haystack.find(std::string_view(lowerWord.data(), std::size_t(lowerWord.size()))) != std::string_view::npos;
  }

 private:
  const QString& lowered() {
    if (lowered_.isNull()) lowered_ = text_.toString().toLower();
    return lowered_;
  }

  const models::Text& text_;
  bool asciiExact_ = false;
  QVarLengthArray<char, 128> ascii_;
  QString lowered_;
};

bool holdsLowered(const models::Text& text, const QString& lowerWord) { return LoweredText(text).holds(lowerWord); }

// The same test of a text in UTF-16, with the same reasoning: only ASCII letters are lowered
// unless the word is not ASCII or the text holds one of the two letters that lower to ASCII.
bool holdsLowered(QStringView text, const QString& lowerWord) {
  const bool asciiWord = std::all_of(lowerWord.begin(), lowerWord.end(), [](QChar c) { return c.unicode() < 0x80; });
  if (!asciiWord || text.contains(u'\u212A') || text.contains(u'\u0130'))
    return text.toString().toLower().contains(lowerWord);
  QVarLengthArray<char16_t, 128> lowered(text.size());
  std::transform(text.begin(), text.end(), lowered.begin(), [](QChar c) {
    const char16_t unit = c.unicode();
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit | 0x20) : unit;
  });
  return QStringView(lowered.data(), lowered.size()).contains(lowerWord);
}

// A string of its parts, allocated once at its final size.
QString concatenated(std::initializer_list<QStringView> parts) {
  qsizetype size = 0;
  for (const QStringView part : parts) size += part.size();
  QString out(size, Qt::Uninitialized);
  QChar* at = out.data();
  for (const QStringView part : parts) at = std::copy(part.begin(), part.end(), at);
  return out;
}

QString drivingLessonTitle(const V2StudentEducationDrivingLesson& lesson, const EntryWords& words) {
  LoweredText description(lesson.description);
  for (const QLatin1StringView word : words.drivingLessonWords)
    if (description.holds(word)) return lesson.description;
  // The opening copied into room for the description (at most a UTF-16 unit per UTF-8 byte) and ")".
  QString title = words.drivingLessonOpening;
  title.reserve(title.size() + qsizetype(lesson.description.utf8().size()) + 1);
  lesson.description.appendTo(title);
  title += u')';
  return title;
}

// A course lesson's title from its curricula, whose texts are converted and lowered once for a
// whole list. A description is only looked up for a lesson of a single curriculum: a lesson of
// several is titled by their abbreviations.
class CourseLessonTitles {
 public:
  CourseLessonTitles(const V2StudentEducation& education, const EntryWords& words)
      : words_(words), courseHoldsSeparator_(words.lowerCourse.contains(kSeparator)) {
    curricula_.reserve(education.curricula.size());
    for (const V2StudentEducationCurriculum& curriculum : education.curricula)
      curricula_.push_back({curriculum.id, &curriculum.description, curriculum.abbreviation,
                            holdsLowered(curriculum.abbreviation, words.lowerCourse), std::nullopt});
    // In the order a lesson's abbreviations are joined in.
    std::sort(curricula_.begin(), curricula_.end(),
              [](const Curriculum& a, const Curriculum& b) { return a.abbreviation < b.abbreviation; });
    byId_.reserve(curricula_.size());
    for (std::size_t position = 0; position < curricula_.size(); ++position)
      byId_.push_back({curricula_[position].id, position});
    std::sort(byId_.begin(), byId_.end());
  }

  QString titleOf(const V2StudentEducationCourseLesson& lesson) {
    // The curricula the lesson names, each once, in the order of their abbreviations.
    Positions positions;
    for (const qint64 id : lesson.curriculaIDs) {
      auto at = byId_.begin() + std::ptrdiff_t(firstNotBelow(byId_, id, [](const auto& entry) { return entry.first; }));
      for (; at != byId_.end() && at->first == id; ++at) positions.push_back(at->second);
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.empty()) return words_.course;  // which names itself
    if (positions.size() == 1) {
      const Description& description = descriptionOf(curricula_[positions.front()]);
      if (description.text.isEmpty()) return words_.course;
      if (description.namesCourse) return description.text;
      return concatenated({words_.courseOpening, description.text, u")"});
    }
    if (std::any_of(positions.begin(), positions.end(),
                    [this](std::size_t position) { return curricula_[position].abbreviationNamesCourse; }))
      return abbreviations(positions, {}, {});
    // The word can only span the separator if it holds it.
    if (courseHoldsSeparator_) {
      QString joined = abbreviations(positions, {}, {});
      if (joined.toLower().contains(words_.lowerCourse)) return joined;
    }
    return abbreviations(positions, words_.courseOpening, u")");
  }

 private:
  struct Description {
    QString text;  // in the current language
    bool namesCourse = false;
  };
  struct Curriculum {
    qint64 id = 0;
    const models::Text* source = nullptr;  // the description as the curriculum has it
    QString abbreviation;
    bool abbreviationNamesCourse = false;
    std::optional<Description> description;  // looked up on first use
  };
  using Positions = QVarLengthArray<std::size_t, 8>;
  static constexpr QStringView kSeparator = u", ";

  const Description& descriptionOf(Curriculum& curriculum) {
    if (!curriculum.description) {
      QString text = IntlLocalizations::i18nKnown(*curriculum.source);
      const bool namesCourse = holdsLowered(QStringView(text), words_.lowerCourse);
      curriculum.description = Description{std::move(text), namesCourse};
    }
    return *curriculum.description;
  }

  // The abbreviations at `positions` joined, between `before` and `after`, in one allocation.
  QString abbreviations(const Positions& positions, QStringView before, QStringView after) const {
    qsizetype size = before.size() + kSeparator.size() * (positions.size() - 1) + after.size();
    for (const std::size_t position : positions) size += curricula_[position].abbreviation.size();
    QString out(size, Qt::Uninitialized);
    QChar* at = std::copy(before.begin(), before.end(), out.data());
    for (const std::size_t position : positions) {
      if (position != positions.front()) at = std::copy(kSeparator.begin(), kSeparator.end(), at);
      const QString& abbreviation = curricula_[position].abbreviation;
      at = std::copy(abbreviation.begin(), abbreviation.end(), at);
    }
    std::copy(after.begin(), after.end(), at);
    return out;
  }

  const EntryWords& words_;
  const bool courseHoldsSeparator_;
  std::vector<Curriculum> curricula_;  // by abbreviation
  std::vector<std::pair<qint64, std::size_t>> byId_;  // sorted
};

QString examTitle(const V2StudentExam& exam, const EntryWords& words) {
  // The back-end's two kinds have a name of their own in every language.
  QString title;
  if (isType(exam.type, "Theorie")) title = words.theoryExam;
  else if (isType(exam.type, "Praxis")) title = words.practicalExam;
  else title = words.exam + u' ' + exam.type;
  if (exam.drivingLicenseClasses.isEmpty()) return title;
  // " (B, BE)" in the room reserved for it.
  qsizetype size = title.size() + 1 + 2 * exam.drivingLicenseClasses.size();
  for (const models::Text& licenseClass : exam.drivingLicenseClasses) size += qsizetype(licenseClass.utf8().size());
  title.reserve(size);
  title += u" (";
  for (qsizetype i = 0; i < exam.drivingLicenseClasses.size(); ++i) {
    if (i > 0) title += u", ";
    exam.drivingLicenseClasses[i].appendTo(title);
  }
  title += u')';
  return title;
}

std::optional<color::Argb> colorOf(const std::optional<QString>& text) {
  return text ? parseColor(*text) : std::nullopt;
}

void applySchemeColors(Appointment& entry, const V2WhiteLabelAppointmentsColorScheme& scheme) {
  const bool specific = scheme.useLessonSpecificColors;
  const auto setFrom = [&entry](const std::optional<QString>& background, const std::optional<QString>& foreground) {
    entry.backgroundColor = colorOf(background);
    if (foreground) entry.foregroundColor = colorOf(foreground);
  };
  if (entry.courseLesson && entry.courseLesson->backgroundColor && specific)
    return setFrom(entry.courseLesson->backgroundColor, entry.courseLesson->foregroundColor);
  if (entry.drivingLesson && entry.drivingLesson->backgroundColor && specific)
    return setFrom(entry.drivingLesson->backgroundColor, entry.drivingLesson->foregroundColor);
  if (entry.exam && entry.exam->backgroundColor && specific) {
    entry.backgroundColor = colorOf(entry.exam->backgroundColor);
    return;
  }
  const std::optional<models::Text>* defaultColor = nullptr;
  switch (entry.type) {
    case AppointmentType::drivingLesson: defaultColor = &scheme.defaultDrivingLessonColor; break;
    case AppointmentType::courseLesson: defaultColor = &scheme.defaultCourseLessonColor; break;
    case AppointmentType::mpa: defaultColor = &scheme.defaultMultiplePhaseTrainingColor; break;
    case AppointmentType::exam:
      if (isType(entry.exam->type, "Theorie")) defaultColor = &scheme.defaultTheoreticalExamColor;
      else if (isType(entry.exam->type, "Praxis")) defaultColor = &scheme.defaultPracticalExamColor;
      break;
    case AppointmentType::todayNothing: break;
  }
  if (defaultColor && *defaultColor) entry.backgroundColor = colorOf(*defaultColor);
}

const V2WhiteLabelAppointmentsColorScheme* schemeOf(const V2DrivingSchool* school) {
  if (!school || !school->whiteLabel || !school->whiteLabel->appointmentsColorScheme) return nullptr;
  return school->whiteLabel->appointmentsColorScheme.get();
}

void applyPastRule(Appointment& entry, const DateTime& now) {
  const DateTime reference = entry.end.value_or(entry.start);
  if (!(reference < now) || entry.state == AppointmentState::info) return;
  entry.state = !entry.courseLesson || entry.courseLesson->done ? AppointmentState::done : AppointmentState::missed;
}

// An entry's start beside its position in the list: the keys are sorted, not the entries, so
// that each entry moves once, into its place.
struct StartKey {
  qint64 start = 0;
  std::size_t position = 0;
};
// Written in place: a key built aside and copied in is read back before its two halves have
// reached memory, which stalls the processor on every entry.
void addKey(std::vector<StartKey>& keys, const std::vector<Appointment>& appointments, std::size_t position) {
  StartKey& key = keys.emplace_back();
  key.start = appointments[position].start.microsecondsSinceEpoch();
  key.position = position;
}
void sortByStart(std::vector<StartKey>& keys) {
  stableSortByKey(keys, [](const StartKey& key) { return key.start; });
}

std::vector<Appointment> movedOut(std::vector<Appointment>& appointments, const std::vector<StartKey>& keys) {
  std::vector<Appointment> result;
  result.reserve(keys.size());
  for (const StartKey& key : keys) result.push_back(std::move(appointments[key.position]));
  return result;
}

// Which curricula of the view the learner's lessons cover, found by id among the few curricula
// instead of sorting every covering lesson's ids.
class CurriculumCoverage {
 public:
  explicit CurriculumCoverage(const std::vector<V2StudentEducationCurriculum>& curricula) {
    ids_.reserve(curricula.size());
    for (const V2StudentEducationCurriculum& curriculum : curricula) ids_.push_back(curriculum.id);
    std::sort(ids_.begin(), ids_.end());
    ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
    covered_.assign(ids_.size(), false);
  }

  void cover(qint64 id) {
    const std::size_t at = positionOf(id);
    if (at < ids_.size()) covered_[at] = true;
  }
  bool covered(qint64 id) const {
    const std::size_t at = positionOf(id);
    return at < ids_.size() && covered_[at];
  }

 private:
  // The id's position, or the count of ids when it is not among them.
  std::size_t positionOf(qint64 id) const {
    const std::size_t at = firstNotBelow(ids_, id, [](qint64 known) { return known; });
    return at < ids_.size() && ids_[at] == id ? at : ids_.size();
  }

  std::vector<qint64> ids_;  // sorted, each once
  std::vector<bool> covered_;  // by position in ids_
};

QString choiceKey(const Appointment& entry) {
  const V2StudentEducationCourseLesson& lesson = *entry.courseLesson;
  const QString start = entry.start.toUtcText();
  QString key;
  key.reserve(qsizetype(lesson.designation.utf8().size() + lesson.description.utf8().size()) + start.size() + 2);
  lesson.designation.appendTo(key);
  key += u'|';
  key += start;
  key += u'|';
  lesson.description.appendTo(key);
  return key;
}

// WCAG 2 relative luminance, 0..1.
double relativeLuminance(color::Argb argb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color::redOf(argb)) + 0.7152 * channel(color::greenOf(argb)) +
         0.0722 * channel(color::blueOf(argb));
}

color::Argb lerp(color::Argb a, color::Argb b, double t) {
  const auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  const int alpha = mix(int(a >> 24), int(b >> 24));
  return (color::Argb(alpha & 0xFF) << 24) |
         (color::argbFromRgb(mix(color::redOf(a), color::redOf(b)), mix(color::greenOf(a), color::greenOf(b)),
                             mix(color::blueOf(a), color::blueOf(b))) & 0x00FFFFFFu);
}

}  // namespace

bool isSameLocalDate(const DateTime& a, const DateTime& b) { return localDayNumber(a) == localDayNumber(b); }

bool isDateOnly(const DateTime& value) { return (value.hour() == 22 || value.hour() == 23) && value.minute() == 0; }

bool isMissed(const V2StudentEducationCourseLesson& lesson) { return MissedRule(DateTime::now()).missed(lesson); }

QString mappedTitle(const V2StudentEducationCurriculum& curriculum) {
  static const QRegularExpression leadingCode(u"^[A-Z]\\d{2}\\b"_qs);
  const QString description = curriculum.description.toString().trimmed().remove(u' ');
  const QString abbreviation = curriculum.abbreviation.toString().trimmed().remove(u' ');
  if (description.contains(abbreviation) || leadingCode.match(description).hasMatch()) return curriculum.description;
  return curriculum.abbreviation + u' ' + curriculum.description;
}

AppointmentInputs appointmentInputsOf(const ApiProvider& store) {
  const V2DrivingSchool* school = store.student() ? store.student()->drivingSchool.get() : nullptr;
  return {store.isFeatureEnabled(MappedFeature::courseLessonShowEndTime), schemeOf(school)};
}

std::vector<Appointment> parseAppointments(const AppointmentInputs& inputs, const V2StudentEducation& education,
                                           bool markReserved) {
  const EntryWords words;
  const DateTime now = DateTime::now();
  std::vector<Appointment> entries;
  entries.reserve(education.multiphaseTrainings.size() * 2 + education.drivingLessons.size() +
                  education.courseLessons.size() + education.exams.size());
  ClassIcons classIcons;
  // Deadline starts, then ends; only a start opens its training.
  const auto addDeadlines = [&](bool starts) {
    for (const V2StudentMultiphaseTraining& training : education.multiphaseTrainings) {
      const std::optional<DateTime>& at = starts ? training.start : training.end;
      if (!at) continue;
      Appointment& entry = entries.emplace_back();
      entry.type = AppointmentType::mpa;
      entry.label = starts ? words.deadlineStart : words.deadlineEnd;
      entry.title = training.description;
      entry.start = *at;
      entry.iconPath = classIcons.of(training.drivingLicenseClass.utf8());
      entry.state = AppointmentState::info;
      if (starts) entry.multiphaseTraining = &training;
    }
  };
  addDeadlines(true);
  addDeadlines(false);
  for (const V2StudentEducationDrivingLesson& lesson : education.drivingLessons) {
    Appointment& entry = entries.emplace_back();
    entry.type = AppointmentType::drivingLesson;
    entry.title = drivingLessonTitle(lesson, words);
    entry.start = lesson.start;
    entry.end = lesson.end;
    entry.iconPath = classIcons.of(lesson.drivingLicenseClass);
    entry.drivingLesson = &lesson;
  }
  const bool showEndTime = inputs.showCourseLessonEndTime;
  const MissedRule missedRule(now);
  CourseLessonTitles courseLessonTitles(education, words);
  for (const V2StudentEducationCourseLesson& lesson : education.courseLessons) {
    Appointment& entry = entries.emplace_back();
    entry.type = AppointmentType::courseLesson;
    entry.title = courseLessonTitles.titleOf(lesson);
    if (markReserved && isType(lesson.type, "reserved")) entry.reservedLabel = words.reserved;
    if (missedRule.missed(lesson)) entry.missedLabel = words.missed;
    entry.start = lesson.start;
    if (showEndTime && lesson.end) {
      const DateTime localEnd = lesson.end->toLocal();
      if (localEnd.hour() != 0 || localEnd.minute() != 0) entry.end = lesson.end;
    }
    entry.iconPath = kMenuBookIcon;
    entry.courseLesson = &lesson;
  }
  for (const V2StudentExam& exam : education.exams) {
    Appointment& entry = entries.emplace_back();
    entry.type = AppointmentType::exam;
    entry.title = examTitle(exam, words);
    entry.start = exam.start;
    entry.iconPath = isType(exam.type, "Theorie") ? kDesktopIcon : kAssignmentIcon;
    entry.exam = &exam;
  }

  const V2WhiteLabelAppointmentsColorScheme* scheme = inputs.scheme;
  for (Appointment& entry : entries) {
    if (scheme) applySchemeColors(entry, *scheme);
    applyPastRule(entry, now);
  }
  return entries;
}

std::vector<Appointment> applyCourseLessonVisibility(std::vector<Appointment> appointments,
                                                     const V2StudentEducation& education, bool showAllCourseLessons,
                                                     bool suggestForUncoveredCurricula) {
  if (showAllCourseLessons) return appointments;
  const MissedRule missedRule(DateTime::now());
  // The entries shown, in order and each once (a done suggestion covers its curricula, so it is
  // never chosen, and a chosen one is kept by its key), as keys: moved out once, in their order.
  std::vector<StartKey> shown;
  std::vector<StartKey> reservedOrDone;
  CurriculumCoverage coverage(education.curricula);
  std::vector<StartKey> candidates;
  shown.reserve(appointments.size());
  for (std::size_t position = 0; position < appointments.size(); ++position) {
    const V2StudentEducationCourseLesson* lesson = appointments[position].courseLesson;
    if (!lesson) {
      addKey(shown, appointments, position);
      continue;
    }
    if (isReservedOrDone(*lesson)) addKey(reservedOrDone, appointments, position);
    if (covers(*lesson, missedRule))
      for (const qint64 id : lesson->curriculaIDs) coverage.cover(id);
    if (isType(lesson->type, "suggested")) addKey(candidates, appointments, position);
  }
  shown.insert(shown.end(), reservedOrDone.begin(), reservedOrDone.end());
  if (!suggestForUncoveredCurricula) return movedOut(appointments, shown);

  sortByStart(candidates);
  QSet<QString> chosenKeys;
  for (const V2StudentEducationCurriculum& curriculum : education.curricula) {
    if (coverage.covered(curriculum.id)) continue;
    const auto candidate = std::find_if(candidates.begin(), candidates.end(), [&](const StartKey& key) {
      return appointments[key.position].courseLesson->curriculaIDs.contains(curriculum.id);
    });
    if (candidate == candidates.end()) continue;
    const QString key = choiceKey(appointments[candidate->position]);
    if (chosenKeys.contains(key)) continue;
    chosenKeys.insert(key);
    shown.push_back(*candidate);
  }
  sortByStart(shown);
  return movedOut(appointments, shown);
}

std::vector<AppointmentGroup> groupAppointments(const QString& languageId, std::vector<Appointment> appointments) {
  const DateTime now = DateTime::now();
  const qint64 today = localDayNumber(now);
  std::vector<qint64> days;
  days.reserve(appointments.size() + 1);
  for (const Appointment& entry : appointments) days.push_back(localDayNumber(entry.start));
  if (std::find(days.begin(), days.end(), today) == days.end()) {
    Appointment& placeholder = appointments.emplace_back();
    placeholder.type = AppointmentType::todayNothing;
    placeholder.state = AppointmentState::open;
    placeholder.start = now;
    days.push_back(today);
  }
  std::vector<std::size_t> order(appointments.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&appointments](std::size_t a, std::size_t b) {
    return appointments[a].start < appointments[b].start;
  });
  const QLocale locale(languageId.isEmpty() ? u"de"_qs : languageId);
  std::vector<AppointmentGroup> groups;
  int shownMonth = -1;
  for (std::size_t i : order) {
    // The day's midnight read in UTC gives the local date's year and month.
    const DateTime::Fields day = DateTime::fromMicrosecondsSinceEpoch(days[i] * kDayUs, true).fields();
    const int month = int(day.year) * 12 + day.month;
    // Sorted by start, so a month's entries follow one another.
    if (groups.empty() || month != shownMonth) {
      shownMonth = month;
      groups.push_back({locale.standaloneMonthName(day.month, QLocale::LongFormat) + u' ' +
                            QString::number(day.year).rightJustified(4, u'0'),
                        {}});
    }
    groups.back().appointments.push_back(std::move(appointments[i]));
  }
  return groups;
}

color::Argb foregroundFor(color::Argb background, color::Argb fallback) {
  constexpr double kMinimum = 1.5;
  if ((background >> 24) == 0) return fallback;
  if (contrastRatio(background, 0xFFFFFFFF) >= kMinimum) return 0xFFFFFFFF;
  const QColor base = QColor::fromRgba(background);
  const bool light = relativeLuminance(background) > 0.5;
  const float hue = std::max(0.0f, base.hslHueF());
  const float saturation = std::clamp(base.hslSaturationF(), 0.3f, 0.8f);
  float lightness = light ? 0.15f : 0.9f;
  for (int attempt = 0; attempt < 5; ++attempt) {
    const color::Argb candidate = QColor::fromHslF(hue, saturation, lightness, base.alphaF()).rgba();
    if (contrastRatio(candidate, background) >= kMinimum) return candidate;
    lightness = std::clamp(lightness + (light ? -0.15f : 0.05f), 0.0f, 1.0f);
  }
  return contrastRatio(fallback, background) >= contrastRatio(0xFF000000, background) ? fallback : 0xFF000000;
}

AppointmentColors displayColors(const Appointment& appointment, const CalendarTheme& theme,
                                const V2DrivingSchool& school) {
  const CardTheme cardTheme{theme.cardColor, theme.light};
  const color::Argb red = V2DrivingSchoolExtension::red(school, cardTheme);
  const color::Argb orange = V2DrivingSchoolExtension::orange(school, cardTheme);
  const color::Argb green = V2DrivingSchoolExtension::green(school, cardTheme);
  AppointmentColors colors;
  switch (appointment.state) {
    case AppointmentState::done: colors.background = green; break;
    case AppointmentState::open:
      colors.background = appointment.courseLesson || appointment.exam ? lerp(orange, red, 0.5) : orange;
      break;
    case AppointmentState::missed: colors.background = red; break;
    case AppointmentState::info: colors.background = 0x00000000; break;
  }
  colors.foreground = appointment.state == AppointmentState::info ? theme.onSurface : 0xFFFFFBFF;
  const V2WhiteLabelAppointmentsColorScheme* scheme = schemeOf(&school);
  if (appointment.backgroundColor) {
    const color::Argb background = scheme && scheme->harmonizeColors
                                       ? color::harmonize(*appointment.backgroundColor, theme.primary)
                                       : *appointment.backgroundColor;
    colors.background = background;
    colors.foreground = appointment.foregroundColor.value_or(foregroundFor(background, theme.onSurface));
  }
  if (scheme && scheme->useLessonSpecificColors) {
    if (appointment.state == AppointmentState::done) colors.background = lerp(0xFFBDBDBD, 0xFF9E9E9E, 0.5);
    if (appointment.state == AppointmentState::missed) colors.background = red;
    if (appointment.state == AppointmentState::done || appointment.state == AppointmentState::missed)
      colors.foreground = foregroundFor(colors.background, theme.onSurface);
  }
  return colors;
}

}  // namespace morvik
