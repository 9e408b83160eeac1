#pragma once
// The "Theorie" sub-tab: the learner's curricula (not done first, then by abbreviation), each
// with the reservation of its next course lesson; with alternative dates allowed a row opens the
// curriculum's page, otherwise its topic cards stand below it.

#include "education_page_controller.h"
#include "goal_lists.h"

namespace morvik {

class TheoryTabController : public EducationPageController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool alternatives READ alternatives NOTIFY changed)
  // done, title, subtitle, curriculumId
  Q_PROPERTY(morvik::GoalRowsModel* entries READ entries CONSTANT)

 public:
  explicit TheoryTabController(QObject* parent = nullptr);
  explicit TheoryTabController(ApiProvider& store, QObject* parent = nullptr);

  bool alternatives() const { return alternatives_; }
  GoalRowsModel* entries() { return &entries_; }

 private:
  void update() override;

  GoalRowsModel entries_;
  bool alternatives_ = false;
};

}  // namespace morvik
