#pragma once
// The "Theorie" sub-tab: the learner's curricula (not done first, then by abbreviation), each
// with the reservation of its next course lesson; with alternative dates allowed a row opens the
// curriculum's page, otherwise its topic cards stand below it.

#include "goal_lists.h"
#include "widgets/nuvra/action_controller.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvik {

class ApiProvider;

class TheoryTabController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(bool alternatives READ alternatives NOTIFY changed)
  // done, title, subtitle, curriculumId
  Q_PROPERTY(morvik::GoalRowsModel* entries READ entries CONSTANT)

 public:
  explicit TheoryTabController(QObject* parent = nullptr);
  explicit TheoryTabController(ApiProvider& store, QObject* parent = nullptr);

  QString error() const { return error_; }
  bool alternatives() const { return alternatives_; }
  GoalRowsModel* entries() { return &entries_; }

  // Reloads the education view, `busy` meanwhile; a failure goes to failed().
  Q_INVOKABLE void refresh();

 signals:
  void changed();

 private:
  void update();

  ApiProvider& store_;
  GoalRowsModel entries_;
  QString error_;
  bool alternatives_ = false;
};

}  // namespace morvik
