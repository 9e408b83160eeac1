#pragma once
// The driving-school tab: which of its four states shows, the sub-tabs (worked out once, at the
// first build with an education view), the app bar's title and export action, the automatic
// load of the education view and the retry.

#include "goal_lists.h"
#include "widgets/nuvra/action_controller.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class DrivingSchoolTabController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  // "noLearner", "loading", "failed" or "loaded"
  Q_PROPERTY(QString state READ state NOTIFY changed)
  // key, label, page: the visible sub-tabs, fixed once the view is first there
  Q_PROPERTY(morvik::GoalRowsModel* tabs READ tabs CONSTANT)
  Q_PROPERTY(int tabCount READ tabCount NOTIFY changed)
  Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
  Q_PROPERTY(bool showExport READ showExport NOTIFY currentIndexChanged)
  // The white-label preference, bound by the view.
  Q_PROPERTY(bool useWhitelabel MEMBER useWhitelabel_ WRITE setUseWhitelabel NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QUrl logo READ logo NOTIFY changed)

 public:
  explicit DrivingSchoolTabController(QObject* parent = nullptr);
  explicit DrivingSchoolTabController(ApiProvider& store, QObject* parent = nullptr);

  QString state() const { return state_; }
  GoalRowsModel* tabs() { return &tabs_; }
  int tabCount() const { return tabs_.count(); }
  int currentIndex() const { return currentIndex_; }
  void setCurrentIndex(int index);
  bool showExport() const;
  void setUseWhitelabel(bool on);
  QString title() const { return title_; }
  QUrl logo() const { return logo_; }

  // "Erneut versuchen": loads the view, `busy` meanwhile; a failure goes to failed().
  Q_INVOKABLE void retry();

 signals:
  void changed();
  void currentIndexChanged();

 private:
  void update();
  void loadIfMissing();

  ApiProvider& store_;
  GoalRowsModel tabs_;
  bool tabsFixed_ = false;
  int currentIndex_ = 0;
  bool useWhitelabel_ = false;
  bool lastLoading_ = true;
  QString state_;
  QString title_;
  QUrl logo_;
};

}  // namespace morvik
