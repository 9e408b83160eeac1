/*
 * Turns the learner's education view into flat rows for a list view. Parsed appointments stay in
 * built_, their grouped order goes to shown_, and rows_ holds ready display values, each
 * appointment row carrying its index into shown_. Both setEducation and setTheme end in regroup,
 * which derives shown_ and rows_ from built_ again, so a new theme needs no parsing. The view
 * reads rows through data and asks detail for the record behind a card.
 */
#include "education_calendar_model.h"

#include "appointment_detail_record.h"
#include "learner_tab_rules.h"
#include "text_formats.h"

#include "intl_localizations.h"
#include "provider/api/api_provider.h"
#include "provider/learning/compartment_colors.h"

#include "models/v2_driving_school.h"
#include "models/v2_language.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_open_driving_lesson.h"

#include <QLocale>

namespace morvik {

// Clones the one object that matches the entry's type instead of passing on its raw pointer. The
// today placeholder, or a type whose pointer is null, gives a null record, which detail() turns
// into an empty QVariant.
std::shared_ptr<const AppointmentDetailRecord> AppointmentDetailRecord::of(const Appointment& appointment) {
  auto record = std::make_shared<AppointmentDetailRecord>();
  record->type = appointment.type;
  if (appointment.type == AppointmentType::drivingLesson && appointment.drivingLesson)
    record->drivingLesson = appointment.drivingLesson->clone();
  else if (appointment.type == AppointmentType::courseLesson && appointment.courseLesson)
    record->courseLesson = appointment.courseLesson->clone();
  else if (appointment.type == AppointmentType::exam && appointment.exam)
    record->exam = appointment.exam->clone();
  else if (appointment.type == AppointmentType::mpa && appointment.multiphaseTraining)
    record->multiphaseTraining = appointment.multiphaseTraining->clone();
  else
    return nullptr;
  return record;
}

namespace {

// True exactly when AppointmentDetailRecord::of would return a record, so a new type has to be
// added to both.
bool hasTarget(const Appointment& entry) {
  switch (entry.type) {
    case AppointmentType::drivingLesson: return entry.drivingLesson;
    case AppointmentType::courseLesson: return entry.courseLesson;
    case AppointmentType::exam: return entry.exam;
    case AppointmentType::mpa: return entry.multiphaseTraining;
    case AppointmentType::todayNothing: return false;
  }
  return false;
}

// A date-only start shows the label alone, as its midnight is no real time of day. An entry
// without an end uses its start for both ends of the range, and trimming drops the space left by
// an empty label.
QString timeLine(const Appointment& entry) {
  if (isDateOnly(entry.start)) return entry.label;
  return (entry.label + u' ' +
          formatTimeRange(entry.start.toLocal(), entry.end.value_or(entry.start).toLocal(),
                          IntlLocalizations::locale().languageCode))
      .trimmed();
}

}  // namespace

EducationCalendarModel::EducationCalendarModel(ApiProvider& store, Settings settings, QObject* parent)
    : RowsListModel(parent), store_(store), settings_(settings) {}

EducationCalendarModel::~EducationCalendarModel() = default;

// A null view also forgets the revision, so the next view is parsed even if it brings the same
// number. An unchanged revision keeps built_ with its pointers, yet regroup still runs, because
// the current day, the language and the open driving lessons are read there.
void EducationCalendarModel::setEducation(const V2StudentEducation* education, quint64 revision) {
  education_ = education;
  if (!education) {
    built_.clear();
    builtRevision_.reset();
  } else if (builtRevision_ != revision) {
    builtRevision_ = revision;
    built_ = applyCourseLessonVisibility(parseAppointments(store_, *education, settings_.markReserved), *education,
                                         settings_.showAllCourseLessons, settings_.suggestForUncoveredCurricula);
  }
  regroup();
}

void EducationCalendarModel::setTheme(const CalendarTheme& theme) {
  if (theme.cardColor == theme_.cardColor && theme.primary == theme_.primary && theme.onSurface == theme_.onSurface &&
      theme.light == theme_.light)
    return;
  theme_ = theme;
  regroup();
}

// Fills a fresh vector and hands it to replaceRows, whose result decides whether countChanged is
// emitted. shown_ is emptied first because the row indices count from its start.
void EducationCalendarModel::regroup() {
  std::vector<Row> rows;
  shown_.clear();
  if (!education_) {
    if (replaceRows(rows_, std::move(rows))) emit countChanged();
    return;
  }
  const V2Language* language = store_.language();
  // This language names months and weekdays; times and amounts are formatted with the
  // IntlLocalizations locale instead.
  const QString languageId = language ? language->id : u"de"_qs;
  const QLocale locale(languageId);
  const V2DrivingSchool* school = store_.student() ? store_.student()->drivingSchool.get() : nullptr;
  // Read once, so that passing midnight during the loop cannot mark rows of two different days as
  // today.
  const DateTime now = DateTime::now();
  // The grouping takes its list by value, so built_ stays whole for the next run and the entries
  // can be moved out of the groups.
  for (AppointmentGroup& group : groupAppointments(languageId, built_)) {
    std::optional<DateTime> previousStart;
    for (std::size_t i = 0; i < group.appointments.size(); ++i) {
      shown_.push_back(std::move(group.appointments[i]));
      // Valid for this pass only, since the next push_back may reallocate shown_; rows therefore
      // store an index.
      const Appointment& entry = shown_.back();
      Row row;
      row.section = group.label;
      row.appointment = int(shown_.size()) - 1;
      // The gap below a month belongs to its last row: three entries take 58 + 58 + 66 = 182.
      row.height = kRowHeight + (i + 1 == group.appointments.size() ? kGroupEnd : 0);
      const DateTime local = entry.start.toLocal();
      row.weekday = locale.dayName(local.toQDateTime().date().dayOfWeek(), QLocale::ShortFormat);
      row.day = QString::number(local.day());
      row.today = isSameLocalDate(entry.start, now);
      // The date shows at the first entry of each day within the group.
      row.showDate = !previousStart || !isSameLocalDate(*previousStart, entry.start);
      previousStart = entry.start;
      // The placeholder keeps its date and today flag, so todayOffset can find it, but gets no
      // texts or colours, and hasTarget stays false.
      if (entry.type == AppointmentType::todayNothing) {
        row.kind = u"placeholder"_qs;
        rows.push_back(std::move(row));
        continue;
      }
      row.kind = u"appointment"_qs;
      row.title = entry.title;
      row.timeLine = timeLine(entry);
      row.iconPath = entry.iconPath;
      row.showIcon = entry.state != AppointmentState::info;
      // Without a school the row's colours stay default-constructed, that is invalid, QColors.
      if (school) {
        const AppointmentColors colors = displayColors(entry, theme_, *school);
        row.foreground = QColor::fromRgba(colors.foreground);
        row.background = QColor::fromRgba(colors.background);
      }
      const bool suggested =
          entry.courseLesson && entry.courseLesson->type == u"suggested" && !settings_.showAllCourseLessons;
      // One mark per row: missed wins over a suggestion, and a suggestion over the reserved label,
      // which may be empty.
      if (!entry.missedLabel.isEmpty()) {
        row.mark = entry.missedLabel;
        row.markMissed = true;
        if (school) row.markBackground = QColor::fromRgba(V2DrivingSchoolExtension::red(*school, {theme_.cardColor, theme_.light}));
      } else if (suggested) {
        row.mark = IntlLocalizations::i18n(u"Vorschlag"_qs);
      } else {
        row.mark = entry.reservedLabel;
      }
      row.hasTarget = hasTarget(entry);
      rows.push_back(std::move(row));
    }
  }
  // Collected before any row is built, so the last one shown is known and gets the closing gap:
  // two lessons take 32 + 48 = 80. Amounts up to 0.001 count as nothing left. These rows keep
  // appointment at -1, so detail() returns nothing for them.
  std::vector<const V2StudentEducationOpenDrivingLesson*> open;
  for (const V2StudentEducationOpenDrivingLesson& lesson : education_->openDrivingLessons)
    if (lesson.amount > 0.001) open.push_back(&lesson);
  for (std::size_t i = 0; i < open.size(); ++i) {
    Row row;
    row.section = u"open"_qs;
    row.kind = u"open"_qs;
    row.height = kOpenRowHeight + (i + 1 == open.size() ? kOpenGap : 0);
    row.title = formatOneDecimal(open[i]->amount, IntlLocalizations::locale().languageCode);
    QString description = open[i]->description;
    const qsizetype at = description.indexOf(u"Fahrlektion "_qs);
    // 12 is the length of the searched word with its space, so both must change together:
    // "Fahrlektion Autobahn" becomes "Autobahn".
    if (at >= 0) description.remove(at, 12);
    row.timeLine = description;
    rows.push_back(std::move(row));
  }
  if (replaceRows(rows_, std::move(rows))) emit countChanged();
}

// Adds up headers and row heights until the first row flagged as today and returns that row's top,
// below its section header. With the 50 high header, two earlier entries in the same month give 50
// + 16 + 58 + 58 = 182. The sum matches the screen only while the view draws these same heights
// and gaps.
qreal EducationCalendarModel::todayOffset() const {
  const qreal header = headerHeight() + kHeaderGap;
  qreal offset = 0;
  for (const Row& row : rows_) {
    // The first row is tested before the one ahead of it is read, which would lie outside the
    // vector.
    const bool firstOfSection = &row == rows_.data() || (&row - 1)->section != row.section;
    if (firstOfSection) offset += header;
    if (row.today) return offset;
    offset += row.height;
  }
  return 0;
}

// Open-lesson rows stop at the negative index; a placeholder passes it but yields a null record.
QVariant EducationCalendarModel::detail(int row) const {
  if (row < 0 || row >= int(rows_.size()) || rows_[std::size_t(row)].appointment < 0) return {};
  const AppointmentDetail record = AppointmentDetailRecord::of(shown_[std::size_t(rows_[std::size_t(row)].appointment)]);
  return record ? QVariant::fromValue(record) : QVariant();
}

int EducationCalendarModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant EducationCalendarModel::data(const QModelIndex& index, int role) const {
  // Rejects invalid and out-of-range indexes, so the row access below needs no check of its own.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[std::size_t(index.row())];
  switch (role) {
    case SectionRole: return row.section;
    case KindRole: return row.kind;
    case RowHeightRole: return row.height;
    case TitleRole: return row.title;
    case TimeLineRole: return row.timeLine;
    case IconPathRole: return row.iconPath;
    case ShowIconRole: return row.showIcon;
    case ForegroundRole: return row.foreground;
    case BackgroundRole: return row.background;
    case MarkRole: return row.mark;
    case MarkMissedRole: return row.markMissed;
    case MarkBackgroundRole: return row.markBackground;
    case WeekdayRole: return row.weekday;
    case DayRole: return row.day;
    case TodayRole: return row.today;
    case ShowDateRole: return row.showDate;
    case HasTargetRole: return row.hasTarget;
    case PlaceholderRole: return row.kind == u"placeholder";
    default: return {};
  }
}

// Delegates bind to these names, so a new role needs an entry here and a case in data().
QHash<int, QByteArray> EducationCalendarModel::roleNames() const {
  return {{SectionRole, "section"},     {KindRole, "kind"},         {RowHeightRole, "rowHeight"},
          {TitleRole, "title"},         {TimeLineRole, "timeLine"}, {IconPathRole, "iconPath"},
          {ShowIconRole, "showIcon"},   {ForegroundRole, "foreground"}, {BackgroundRole, "background"},
          {MarkRole, "mark"},           {MarkMissedRole, "markMissed"}, {MarkBackgroundRole, "markBackground"}, {WeekdayRole, "weekday"},
          {DayRole, "day"},             {TodayRole, "today"},       {ShowDateRole, "showDate"},
          {HasTargetRole, "hasTarget"}, {PlaceholderRole, "placeholder"}};
}

}  // namespace morvik

#include "moc_education_calendar_model.cpp"
