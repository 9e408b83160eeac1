#pragma once
// The "Praxis" sub-tab: the training-card entries grouped by their description, each coloured
// by its rating among the school's compartment colours, under the overall grade card.

#include "education_page_controller.h"
#include "goal_lists.h"

namespace morvik {

class PracticeTabController : public EducationPageController {
  Q_OBJECT
  QML_ELEMENT

  // section (the group), designation, rating, color, rated, first, last
  Q_PROPERTY(morvik::GoalRowsModel* entries READ entries CONSTANT)
  Q_PROPERTY(QString meanText READ meanText NOTIFY changed)
  Q_PROPERTY(QColor meanColor READ meanColor NOTIFY changed)

 public:
  explicit PracticeTabController(QObject* parent = nullptr);
  explicit PracticeTabController(ApiProvider& store, QObject* parent = nullptr);

  GoalRowsModel* entries() { return &entries_; }
  QString meanText() const { return meanText_; }
  QColor meanColor() const { return meanColor_; }

 private:
  void update() override;

  GoalRowsModel entries_;
  QString meanText_;
  QColor meanColor_;
};

}  // namespace morvik
