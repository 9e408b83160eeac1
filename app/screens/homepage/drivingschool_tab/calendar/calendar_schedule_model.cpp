/*
 * Flattens the entries into one list of month, day and entry rows and remembers where today or the
 * next day with entries begins. update() walks the entries once, opening a heading whenever the
 * local start day differs from the entry before. A new controller, changed entries or a new
 * weekday pattern runs it again.
 */
#include "calendar_schedule_model.h"

#include "calendar_controller.h"
#include "calendar_formats.h"

namespace morvik {

QVariant CalendarScheduleModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[size_t(index.row())];
  switch (role) {
    case RowKindRole: return row.rowKind;
    case TitleRole: return row.title;
    case DayNumberRole: return row.dayNumber;
    case DateRole: return row.date;
  }
  // Month and day rows hold a default entry, so the appointment roles are still answered for them.
  return appointmentRoleData(row.entry, role);
}

QHash<int, QByteArray> CalendarScheduleModel::roleNames() const {
  QHash<int, QByteArray> names = appointmentRoleNames();
  names.insert({{RowKindRole, "rowKind"}, {TitleRole, "title"}, {DayNumberRole, "dayNumber"}, {DateRole, "date"}});
  return names;
}

void CalendarScheduleModel::setController(CalendarController* controller) {
  if (controller == controller_) return;
  if (controller_) disconnect(controller_, nullptr, this, nullptr);
  controller_ = controller;
  if (controller_) connect(controller_, &CalendarController::entriesChanged, this, &CalendarScheduleModel::update);
  emit changed();
  update();
}

void CalendarScheduleModel::setWeekdayPattern(const QString& pattern) {
  if (pattern == weekdayPattern_) return;
  weekdayPattern_ = pattern;
  emit changed();
  update();
}

void CalendarScheduleModel::update() {
  std::vector<Row> next;
  int todayRow = -1;
  if (controller_ && controller_->dataSource()) {
    const QString language = calendarLanguageId();
    const QDate today = DateTime::now().date();
    QDate lastDay;
    const auto& entries = controller_->dataSource()->appointments();
    for (size_t i = 0; i < entries.size(); ++i) {
      const DateTime from = entries[i].from.toLocal();
      const QDate day(int(from.year()), from.month(), from.day());
      // Only neighbours are compared, so the entries must come in day order; a day that returned
      // later would get a second heading. The first entry always differs from the invalid lastDay.
      if (day != lastDay) {
        // Taken before the headings are added, so it points at the month row if this day opens a
        // month. With today 20 May, two entries on 3 May fill rows 0 to 3, and one on 1 June gives
        // 4.
        if (todayRow < 0 && day >= today) todayRow = int(next.size());
        // The year is compared too, so May of one year followed by May of the next gets its own
        // heading.
        if (!lastDay.isValid() || day.month() != lastDay.month() || day.year() != lastDay.year())
          next.push_back({u"month"_qs, formatCalendarPattern(from, u"MMMM yyyy"_qs, language), {}, day, {}});
        next.push_back({u"day"_qs, formatCalendarPattern(from, weekdayPattern_, language), QString::number(day.day()),
                        day, {}});
        lastDay = day;
      }
      next.push_back({u"entry"_qs, {}, {}, day, appointmentRow(entries[i], int(i))});
    }
  }
  replaceRows(rows_, std::move(next));
  // If all entries lie before today, or there are none, the list starts at row 0.
  const int row = std::max(0, todayRow);
  // Announced after the rows are replaced, so a view that follows todayRow finds the new rows in
  // place.
  if (row != todayRow_) {
    todayRow_ = row;
    emit changed();
  }
}

}  // namespace morvik

#include "moc_calendar_schedule_model.cpp"
