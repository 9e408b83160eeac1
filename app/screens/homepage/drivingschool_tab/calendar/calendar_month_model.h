#pragma once
// Six weeks around a month, from the week's first day: per day its number, whether it is in
// the month, today or a weekend, and the colours of up to three of its entries.

#include "widgets/nuvra/rows_list_model.h"

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class CalendarController;

class CalendarMonthModel : public RowsListModel {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(morvik::CalendarController* controller READ controller WRITE setController NOTIFY changed)

 public:
  enum Role { DateRole = Qt::UserRole + 1, DayRole, InMonthRole, TodayRole, NonWorkingRole, DotsRole };
  struct Cell {
    QDate date;
    bool inMonth = false;
    bool today = false;
    QList<QColor> dots;
    bool operator==(const Cell&) const = default;
  };
  static constexpr int kMaxDots = 3;

  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(cells_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  const std::vector<Cell>& cells() const { return cells_; }

  CalendarController* controller() const { return controller_; }
  void setController(CalendarController* controller);

 signals:
  void changed();

 private:
  void update();

  QPointer<CalendarController> controller_;
  std::vector<Cell> cells_;
};

}  // namespace morvik
