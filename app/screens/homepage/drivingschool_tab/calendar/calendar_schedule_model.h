#pragma once
// The schedule: the days that have entries, in order, each month opened by its heading, each
// day by its weekday and number, then that day's entries.

#include "appointment_row.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QDate>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class CalendarController;

class CalendarScheduleModel : public RowsListModel {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(morvik::CalendarController* controller READ controller WRITE setController NOTIFY changed)
  // The day headers' weekday pattern ("EEE").
  Q_PROPERTY(QString weekdayPattern READ weekdayPattern WRITE setWeekdayPattern NOTIFY changed)
  // The first row on or after today's date.
  Q_PROPERTY(int todayRow READ todayRow NOTIFY changed)

 public:
  enum Role { RowKindRole = FirstFreeAppointmentRole, TitleRole, DayNumberRole, DateRole };
  struct Row {
    QString rowKind;  // "month", "day" or "entry"
    QString title;    // the month, or the weekday
    QString dayNumber;
    QDate date;
    AppointmentRow entry;
    bool operator==(const Row&) const = default;
  };

  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  const std::vector<Row>& rows() const { return rows_; }

  CalendarController* controller() const { return controller_; }
  void setController(CalendarController* controller);
  QString weekdayPattern() const { return weekdayPattern_; }
  void setWeekdayPattern(const QString& pattern);
  int todayRow() const { return todayRow_; }

 signals:
  void changed();

 private:
  void update();

  QPointer<CalendarController> controller_;
  QString weekdayPattern_ = u"EEE"_qs;
  std::vector<Row> rows_;
  int todayRow_ = 0;
};

}  // namespace morvik
