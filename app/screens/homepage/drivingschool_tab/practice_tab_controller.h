#pragma once
// The "Praxis" sub-tab: the training-card entries grouped by their description, each coloured
// by its rating among the school's compartment colours, under the overall grade card.

#include "goal_lists.h"
#include "widgets/nuvra/action_controller.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class PracticeTabController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString error READ error NOTIFY changed)
  // The theme the compartment colours are blended over.
  Q_PROPERTY(QColor cardColor MEMBER cardColor_ WRITE setCardColor NOTIFY changed)
  Q_PROPERTY(bool light MEMBER light_ WRITE setLight NOTIFY changed)
  // section (the group), designation, rating, color, rated, first, last
  Q_PROPERTY(morvik::GoalRowsModel* entries READ entries CONSTANT)
  Q_PROPERTY(QString meanText READ meanText NOTIFY changed)
  Q_PROPERTY(QColor meanColor READ meanColor NOTIFY changed)

 public:
  explicit PracticeTabController(QObject* parent = nullptr);
  explicit PracticeTabController(ApiProvider& store, QObject* parent = nullptr);

  QString error() const { return error_; }
  void setCardColor(const QColor& color);
  void setLight(bool light);
  GoalRowsModel* entries() { return &entries_; }
  QString meanText() const { return meanText_; }
  QColor meanColor() const { return meanColor_; }

  // Reloads the education view, `busy` meanwhile; a failure goes to failed().
  Q_INVOKABLE void refresh();

 signals:
  void changed();

 private:
  void update();

  ApiProvider& store_;
  GoalRowsModel entries_;
  QString error_;
  QColor cardColor_ = Qt::white;
  bool light_ = true;
  QString meanText_;
  QColor meanColor_;
};

}  // namespace morvik
