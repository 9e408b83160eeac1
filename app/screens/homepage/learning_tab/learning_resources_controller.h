#pragma once
// The module page's "Unterlagen": the resources its exam model unlocks, taken once when the page
// is built, each with its icon and tick. A tap downloads a resource's one PDF and offers to save
// it (a failed download goes to the error dialog), or opens the resource's page.

#include "utils/navigation/navigator.h"
#include "goal_lists.h"

#include "widgets/nuvra/action_controller.h"

#include <QStringList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class LearningResourcesController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(int examModelId READ examModelId WRITE setExamModelId NOTIFY changed)
  // The nearest navigator of the view, which the pages it opens go on.
  Q_PROPERTY(morvik::Navigator* navigator MEMBER navigator_)
  // title, icon (ResourceIcon), viewed
  Q_PROPERTY(morvik::GoalRowsModel* resources READ resources CONSTANT)

 public:
  enum Icon { image, videoCamera, videoCollection, document };
  Q_ENUM(Icon)

  explicit LearningResourcesController(QObject* parent = nullptr);
  explicit LearningResourcesController(ApiProvider& store, QObject* parent = nullptr);

  int examModelId() const { return int(examModelId_); }
  void setExamModelId(int id);
  GoalRowsModel* resources() { return &resources_; }

  Q_INVOKABLE void open(int row);

 signals:
  void changed();
  void snackbarRequested(const QString& text);

 private:
  QPointer<Navigator> navigator_;
  void refresh();

  ApiProvider& store_;
  qint64 examModelId_ = 0;
  QStringList resourceIds_;  // worked out once
  QStringList shownIds_;     // those the store still holds, as listed
  GoalRowsModel resources_;
};

}  // namespace morvik
