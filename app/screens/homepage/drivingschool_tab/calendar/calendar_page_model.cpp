/*
 * Turns the entries of one page, a run of days, into boxes in page coordinates. update() asks the
 * controller for the page's days, has layoutDay place each day's pieces horizontally, and takes
 * the vertical positions from the controller's geometry. Setters and controller signals all end in
 * update(), which rebuilds the boxes and hands them to replaceRows.
 */
#include "calendar_page_model.h"

#include "calendar_controller.h"
#include "time_slot_layout.h"

namespace morvik {

namespace {

// A short entry's card keeps room for a line of text.
constexpr double kMinimumMinutes = 15;

}  // namespace

QVariant CalendarPageModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Box& box = boxes_[size_t(index.row())];
  switch (role) {
    case XRole: return box.x;
    case YRole: return box.y;
    case WidthRole: return box.width;
    case HeightRole: return box.height;
    case MoreCountRole: return box.moreCount;
  }
  // Roles that are not box geometry are answered from the entry's row; the role enum starts at
  // FirstFreeAppointmentRole so that the two sets do not collide.
  return appointmentRoleData(box.row, role);
}

QHash<int, QByteArray> CalendarPageModel::roleNames() const {
  QHash<int, QByteArray> names = appointmentRoleNames();
  names.insert({{XRole, "boxX"}, {YRole, "boxY"}, {WidthRole, "boxWidth"}, {HeightRole, "boxHeight"},
                {MoreCountRole, "moreCount"}});
  return names;
}

void CalendarPageModel::setController(CalendarController* controller) {
  if (controller == controller_) return;
  if (controller_) disconnect(controller_, nullptr, this, nullptr);
  controller_ = controller;
  if (controller_) {
    connect(controller_, &CalendarController::entriesChanged, this, &CalendarPageModel::update);
    connect(controller_, &CalendarController::settingsChanged, this, &CalendarPageModel::update);
    connect(controller_, &CalendarController::viewChanged, this, &CalendarPageModel::update);
  }
  emit changed();
  update();
}

void CalendarPageModel::setPage(int page) {
  if (page == page_) return;
  page_ = page;
  emit changed();
  update();
}

void CalendarPageModel::setWidth(double width) {
  // An exact comparison is enough here: it only spares a rebuild when the same value is set again.
  if (width == width_) return;
  width_ = width;
  emit changed();
  update();
}

void CalendarPageModel::setMinimumWidth(double width) {
  if (width == minimumWidth_) return;
  minimumWidth_ = width;
  emit changed();
  update();
}

void CalendarPageModel::update() {
  std::vector<Box> next;
  // Without a positive width there is nothing to share out among the days, so the page stays empty
  // until QML has sized it.
  if (controller_ && controller_->dataSource() && width_ > 0) {
    const auto& entries = controller_->dataSource()->appointments();
    const CalendarGeometry& geometry = controller_->geometry();
    const int days = controller_->daysPerPage();
    const double dayWidth = width_ / days;
    for (int day = 0; day < days; ++day) {
      // Page and day together give the date: on a seven-day page, day 2 is two days after that
      // page's start.
      const QDate date = controller_->pageStart(page_).addDays(day);
      for (const LaidBox& laid : layoutDay(CalendarGeometry::piecesOn(date, entries), dayWidth, minimumWidth_,
                                           kMinimumMinutes)) {
        const double top = geometry.yOfMinute(laid.startMinute);
        // Uses the same minimum as the overlap test in layoutDay, so a stretched box does not run
        // into the next one in its column. A part from minute 600 to 605 is drawn down to 615.
        const double bottom = geometry.yOfMinute(std::max(laid.endMinute, laid.startMinute + kMinimumMinutes));
        // laid.x counts from the day's left edge: with a page 700 wide and 7 days, x 50 on day 2
        // becomes 250. A "more" box carries the row of its first entry.
        next.push_back({appointmentRow(entries[size_t(laid.entry)], laid.entry), day * dayWidth + laid.x, top,
                        laid.width, bottom - top, laid.moreCount});
      }
    }
  }
  replaceRows(boxes_, std::move(next));
}

}  // namespace morvik

#include "moc_calendar_page_model.cpp"
