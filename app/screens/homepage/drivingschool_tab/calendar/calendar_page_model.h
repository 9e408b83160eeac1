#pragma once
// The boxes of one day or week page: each entry's part on each day, laid out side by side
// where they overlap, in page coordinates; boxes that do not fit are one "Mehr..." box.

#include "appointment_row.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class CalendarController;

class CalendarPageModel : public RowsListModel {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(morvik::CalendarController* controller READ controller WRITE setController NOTIFY changed)
  Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)
  // The width of the whole page (all its days).
  Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
  Q_PROPERTY(double minimumWidth READ minimumWidth WRITE setMinimumWidth NOTIFY changed)

 public:
  enum Role { XRole = FirstFreeAppointmentRole, YRole, WidthRole, HeightRole, MoreCountRole };
  struct Box {
    AppointmentRow row;
    double x = 0, y = 0, width = 0, height = 0;
    int moreCount = 0;
    bool operator==(const Box&) const = default;
  };

  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(boxes_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  const std::vector<Box>& boxes() const { return boxes_; }

  CalendarController* controller() const { return controller_; }
  void setController(CalendarController* controller);
  int page() const { return page_; }
  void setPage(int page);
  double width() const { return width_; }
  void setWidth(double width);
  double minimumWidth() const { return minimumWidth_; }
  void setMinimumWidth(double width);

 signals:
  void changed();

 private:
  void update();

  QPointer<CalendarController> controller_;
  int page_ = 0;
  double width_ = 0;
  double minimumWidth_ = 40;
  std::vector<Box> boxes_;
};

}  // namespace morvik
