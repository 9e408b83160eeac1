/*
 * Holds the state the calendar views bind to and turns their navigation into date ranges for the
 * data source. Setters compare, store, then emit the signals of each property derived from the
 * value, so the labels and the page number follow a change of view, week start or language.
 * Showing a page, month or schedule starts a load that nobody waits for; its result comes back
 * through the source's signals, which raise the revision. Until a source is set, loads do nothing
 * and entry lookups return empty values.
 */
#include "calendar_controller.h"

#include "appointment_mapping.h"
#include "appointment_row.h"
#include "calendar_formats.h"

#include "provider/api/api_provider.h"

namespace morvik {

namespace {

// The first day is both the lower limit of the shown date and the origin of page numbers, so
// moving it renumbers the pages.
const QDate kFirstDay(2000, 1, 1);
const QDate kLastDay(2100, 1, 1);

DateTime localMidnight(QDate day) { return *DateTime::fromParts(day.year(), day.month(), day.day(), 0, 0, 0, 0, false); }

// Loads run on their own; a failure shows through the source's failed().
QCoro::Task<> detached(std::shared_ptr<NuvraCalendarDataSource> source, DateRange range) {
  // The source is a by-value parameter, so the coroutine frame shares ownership and the load can
  // finish after the controller is gone.
  co_await source->load(range);
}

}  // namespace

CalendarController::CalendarController(QObject* parent)
    : QObject(parent), displayDate_(DateTime::now().date()), languageId_(calendarLanguageId()) {
  // The provider's signal also arrives when the language is the same, hence the comparison. The
  // new id is stored before the signals go out, because timeLabels and monthLabel are read again
  // on settingsChanged and displayDateChanged and must find it.
  connect(&ApiProvider::instance(), &ApiProviderBase::changed, this, [this] {
    const QString language = calendarLanguageId();
    if (language == languageId_) return;
    languageId_ = language;
    emit languageChanged();
    emit settingsChanged();
    emit displayDateChanged();
  });
}

void CalendarController::setSource(QObject* source) {
  auto* dataSource = qobject_cast<NuvraCalendarDataSource*>(source);
  // The cast yields null for objects of another type, which are ignored like a second source.
  // shared_from_this needs a source already owned by a shared pointer and throws otherwise.
  if (source_ || !dataSource) return;
  source_ = dataSource->shared_from_this();
  connect(dataSource, &NuvraCalendarDataSource::entriesReplaced, this, [this] {
    ++revision_;
    emit entriesChanged();
    // Today's appointments arrive after the view opened at today: it opens again, above one of
    // them that is on at the time it shows at the top.
    if (openingAtToday_) {
      if (!source_->loading()) openingAtToday_ = false;
      emit scrollRequested();
    }
  });
  connect(dataSource, &NuvraCalendarDataSource::loadingChanged, this, &CalendarController::loadingChanged);
  connect(dataSource, &NuvraCalendarDataSource::failedChanged, this, &CalendarController::failedChanged);
  emit sourceChanged();
  emit loadingChanged();
  emit failedChanged();
  // A source can come with entries, as a learner's does from its constructor, so the first list is
  // announced here by hand.
  ++revision_;
  emit entriesChanged();
}

void CalendarController::setWeekStart(int day) {
  // Days follow Qt's numbering, 1 for Monday to 7 for Sunday. A new week start moves the page
  // boundaries, so the view and the displayed page are announced along with the settings.
  if (day < 1 || day > 7 || day == weekStart()) return;
  CalendarSettings settings = geometry_.settings();
  settings.weekStart = Qt::DayOfWeek(day);
  geometry_ = CalendarGeometry(settings);
  emit settingsChanged();
  emit viewChanged();
  emit displayDateChanged();
}

void CalendarController::setSlotMinutes(int minutes) {
  // Slots must fill the day exactly, or slotCount would round down and disagree with dayHeight: 45
  // minutes give 32 slots, while 50 leave a remainder of 40 and are refused.
  if (minutes <= 0 || 24 * 60 % minutes != 0 || minutes == slotMinutes()) return;
  CalendarSettings settings = geometry_.settings();
  settings.slotMinutes = minutes;
  geometry_ = CalendarGeometry(settings);
  emit settingsChanged();
}

void CalendarController::setSlotHeight(double height) {
  if (height <= 0 || height == slotHeight()) return;
  CalendarSettings settings = geometry_.settings();
  settings.slotHeight = height;
  geometry_ = CalendarGeometry(settings);
  emit settingsChanged();
}

void CalendarController::setTimePattern(const QString& pattern) {
  if (pattern == timePattern_) return;
  timePattern_ = pattern;
  emit settingsChanged();
}

QStringList CalendarController::timeLabels() const {
  QStringList labels;
  const QString language = languageId_;
  // Only the time of day matters here, so a fixed date serves; with 30-minute slots, slot 3 is
  // minute 90 and is labelled 1:30 in the chosen pattern.
  const QDate day(2001, 1, 1);
  for (int slot = 0; slot < geometry_.slotCount(); ++slot) {
    const int minute = slot * slotMinutes();
    labels << formatCalendarPattern(
        *DateTime::fromParts(day.year(), day.month(), day.day(), minute / 60, minute % 60, 0, 0, false), timePattern_,
        language);
  }
  return labels;
}

void CalendarController::setView(const QString& view) {
  if (view == view_) return;
  view_ = view;
  emit viewChanged();
  // displayPage counts days or weeks depending on the view, so the same date has another page
  // number after the switch.
  emit displayDateChanged();
}

void CalendarController::setDisplayDate(QDate date) {
  if (!date.isValid() || date == displayDate_) return;
  // Dates outside the limits are pulled to the nearest one: a day in 2150 becomes 1 January 2100.
  displayDate_ = std::clamp(date, kFirstDay, kLastDay);
  emit displayDateChanged();
}

QString CalendarController::monthLabel() const {
  return formatCalendarSkeleton(localMidnight(displayDate_), u"yMMMM"_qs, languageId_);
}

QDate CalendarController::pageStart(int page) const {
  // Page 0 is the page holding the origin, not necessarily starting on it. 1 January 2000 was a
  // Saturday, so with weeks from Monday page 0 starts on 27 December 1999 and page 1 on 3 January
  // 2000. The product is formed in 64 bits so that a large page number cannot overflow.
  return geometry_.pageStart(kFirstDay, weekView()).addDays(qint64(page) * daysPerPage());
}

int CalendarController::pageOf(QDate day) const {
  // Both days are moved to their page's start first, which makes the distance a whole number of
  // pages. Wednesday 12 January 2000 goes back to the 10th, 14 days after 27 December, so it is on
  // week page 2.
  return int(geometry_.pageStart(kFirstDay, weekView()).daysTo(geometry_.pageStart(day, weekView())) / daysPerPage());
}

void CalendarController::showPage(int page) {
  setDisplayDate(pageStart(page));
  // The end is exclusive, so this covers the page and one neighbour on each side. Paging on costs
  // little, as the source skips what it already has.
  load(pageStart(page - 1), pageStart(page + 2));
}

void CalendarController::showMonth(QDate day) {
  const QDate first(day.year(), day.month(), 1);
  // The grid is laid out in weeks whatever the current view is. Six rows are needed because a
  // 31-day month starting on the last weekday takes 6 + 31 = 37 cells, more than five rows hold.
  const QDate gridStart = geometry_.pageStart(first, true);
  setDisplayDate(first);
  load(gridStart, gridStart.addDays(42));
}

void CalendarController::showSchedule(QDate from) { load(from, from.addMonths(2)); }

void CalendarController::showScheduleFromToday() { showSchedule(DateTime::now().date()); }

void CalendarController::showToday() {
  const DateTime at = nowTwoHoursAgo(DateTime::now());
  // The minute is stored before any signal, so handlers read the new one. setDisplayDate is silent
  // when today is already shown, so scrollRequested is emitted separately, and the flag lets the
  // handler in setSource repeat it when entries arrive.
  scrollMinute_ = at.hour() * 60 + at.minute();
  setDisplayDate(at.toLocal().date());
  openingAtToday_ = true;
  emit scrollRequested();
}

double CalendarController::topMinuteShowing(double minute) const {
  if (!source_) return minute;
  const QDate day = displayDate();
  // The lookup works in whole minutes, but an unchanged position is returned with its fraction:
  // 615.5 is looked up as 10:15, and gives 570 if the start found is 9:30, else 615.5 again.
  const int whole = int(minute);
  const DateTime top = *DateTime::fromParts(day.year(), day.month(), day.day(), whole / 60, whole % 60, 0, 0, false);
  const DateTime shown = startOfAppointmentsOn(top, source_->appointments());
  return shown < top ? shown.hour() * 60 + shown.minute() : minute;
}

// Month and schedule also lead to the week view, since only "week" switches to "day".
void CalendarController::toggleDayWeek() { setView(weekView() ? u"day"_qs : u"week"_qs); }

void CalendarController::openDay(QDate day) {
  // The date goes first so that handlers of viewChanged already find the chosen day.
  setDisplayDate(day);
  setView(u"day"_qs);
}

void CalendarController::reload() {
  if (!source_) return;
  // Clearing must come before the load; otherwise ranges fetched earlier would count as covered
  // and not be requested again.
  source_->clear();
  const DateTime now = DateTime::now();
  // The span is in microseconds and far beyond 32 bits, hence the LL on the first factor.
  constexpr qint64 kThirtyDays = 30LL * 24 * 3600 * 1'000'000;
  detached(source_, {DateTime::fromMicrosecondsSinceEpoch(now.microsecondsSinceEpoch() - kThirtyDays, false),
                     DateTime::fromMicrosecondsSinceEpoch(now.microsecondsSinceEpoch() + kThirtyDays, false)});
}

void CalendarController::load(QDate first, QDate afterLast) {
  if (!source_) return;
  detached(source_, {localMidnight(first), localMidnight(afterLast)});
}

QVariantList CalendarController::dayHeaders(int page, const QString& weekdayPattern) const {
  QVariantList headers;
  const QString language = languageId_;
  const QDate today = DateTime::now().date();
  for (int i = 0; i < daysPerPage(); ++i) {
    const QDate day = pageStart(page).addDays(i);
    // Noon stays clear of clock changes around midnight, so the text is that of the intended day.
    const DateTime noon = *DateTime::fromParts(day.year(), day.month(), day.day(), 12, 0, 0, 0, false);
    headers.append(QVariantMap{{u"date"_qs, day},
                               {u"day"_qs, formatCalendarPattern(noon, u"d"_qs, language)},
                               {u"weekday"_qs, formatCalendarPattern(noon, weekdayPattern, language)},
                               {u"today"_qs, day == today},
                               {u"nonWorking"_qs, day.dayOfWeek() >= Qt::Saturday}});
  }
  return headers;
}

QStringList CalendarController::weekdayNames(const QString& pattern) const {
  QStringList names;
  // Any week would do for the names. 1 January 2001 was a Monday, so weeks from Sunday start at 31
  // December 2000 here.
  const QDate first = geometry_.pageStart(QDate(2001, 1, 1), true);
  for (int i = 0; i < 7; ++i) {
    const QDate day = first.addDays(i);
    names << formatCalendarPattern(*DateTime::fromParts(day.year(), day.month(), day.day(), 12, 0, 0, 0, false), pattern,
                                   languageId_);
  }
  return names;
}

QVariant CalendarController::entryAt(int index) const {
  // A view may still hold an index from before the list was emptied or shortened; it gets an
  // invalid value.
  if (!source_ || index < 0 || size_t(index) >= source_->appointments().size()) return {};
  return QVariant::fromValue(source_->appointments()[size_t(index)]);
}

QString CalendarController::kindAt(int index) const {
  if (!source_ || index < 0 || size_t(index) >= source_->appointments().size()) return {};
  return appointmentKind(source_->appointments()[size_t(index)]);
}

QString CalendarController::pageFor(int index) const {
  const QString kind = kindAt(index);
  if (kind == u"courseLesson"_qs) return u"LegacyCourseLessonScreen"_qs;
  if (kind == u"drivingLesson"_qs) return u"LegacyDrivingLessonScreen"_qs;
  // Exams, time entries and an invalid index, for which kindAt returns an empty string, open no
  // page.
  return {};
}

}  // namespace morvik

#include "moc_calendar_controller.cpp"
