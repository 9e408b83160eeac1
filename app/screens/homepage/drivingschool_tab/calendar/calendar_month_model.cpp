/*
 * Turns the controller's displayed date and entries into the cells of a month grid and serves them
 * to QML by role. The controller's signals and a change of controller lead to update(), which
 * builds a new vector and passes it with the current one to replaceRows. Without a controller the
 * grid is empty; with a controller but no data source the days still appear, without dots.
 */
#include "calendar_month_model.h"

#include "calendar_controller.h"

namespace morvik {

QVariant CalendarMonthModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Cell& cell = cells_[size_t(index.row())];
  switch (role) {
    case DateRole: return cell.date;
    case DayRole: return cell.date.day();
    case InMonthRole: return cell.inMonth;
    case TodayRole: return cell.today;
    // Qt counts Monday as 1 to Sunday as 7, so this holds for Saturday (6) and Sunday (7).
    case NonWorkingRole: return cell.date.dayOfWeek() >= Qt::Saturday;
    case DotsRole: {
      QVariantList dots;
      for (const QColor& dot : cell.dots) dots.append(dot);
      return dots;
    }
  }
  return {};
}

QHash<int, QByteArray> CalendarMonthModel::roleNames() const {
  return {{DateRole, "date"},     {DayRole, "day"},     {InMonthRole, "inMonth"},
          {TodayRole, "today"},   {NonWorkingRole, "nonWorking"}, {DotsRole, "dots"}};
}

void CalendarMonthModel::setController(CalendarController* controller) {
  if (controller == controller_) return;
  // Cuts every connection from the old controller to this model, or its signals would still
  // rebuild the cells.
  if (controller_) disconnect(controller_, nullptr, this, nullptr);
  controller_ = controller;
  if (controller_) {
    connect(controller_, &CalendarController::entriesChanged, this, &CalendarMonthModel::update);
    connect(controller_, &CalendarController::displayDateChanged, this, &CalendarMonthModel::update);
    connect(controller_, &CalendarController::settingsChanged, this, &CalendarMonthModel::update);
  }
  emit changed();
  update();
}

void CalendarMonthModel::update() {
  std::vector<Cell> next;
  if (controller_) {
    const QDate shown = controller_->displayDate();
    const QDate first = controller_->geometry().pageStart(QDate(shown.year(), shown.month(), 1), true);
    const QDate today = DateTime::now().date();
    // Six full weeks, since a 31-day month starting on a week's last day needs 6 + 31 = 37 cells,
    // more than five weeks hold.
    for (int i = 0; i < 42; ++i) {
      const QDate date = first.addDays(i);
      next.push_back({date, date.month() == shown.month(), date == today, {}});
    }
    if (controller_->dataSource()) {
      for (const NuvraAppointment& entry : controller_->dataSource()->appointments()) {
        const DateTime from = entry.from.toLocal();
        // The day offset is also the cell index: with a first cell of 28 July, an entry on 3
        // August gets 6. Only the local start day counts, so an entry running over midnight dots
        // one cell.
        const qint64 offset = first.daysTo(QDate(int(from.year()), from.month(), from.day()));
        if (offset < 0 || offset >= 42) continue;
        Cell& cell = next[size_t(offset)];
        if (cell.dots.size() < kMaxDots) cell.dots.append(QColor::fromRgba(entry.background));
      }
    }
  }
  replaceRows(cells_, std::move(next));
}

}  // namespace morvik

#include "moc_calendar_month_model.cpp"
