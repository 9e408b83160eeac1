#pragma once
// What the learner's sub-tabs over the education view share: the error page's message while the
// learner or the view is missing, the theme the school's colours are blended over, and the pull
// to refresh that reloads the view. Each rebuilds in update() on every store change.

#include "widgets/nuvra/action_controller.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class EducationPageController : public ActionController {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the base of the learner's sub-tabs")

  // "student is null", "education is null", or empty with both there.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(QColor cardColor MEMBER cardColor_ WRITE setCardColor NOTIFY changed)
  Q_PROPERTY(bool light MEMBER light_ WRITE setLight NOTIFY changed)

 public:
  explicit EducationPageController(ApiProvider& store, QObject* parent = nullptr);

  QString error() const { return error_; }
  void setCardColor(const QColor& color);
  void setLight(bool light);

  // Reloads the education view, `busy` meanwhile; a failure goes to failed().
  Q_INVOKABLE virtual void refresh();

 signals:
  void changed();

 protected:
  // Called once the derived page is built, and on every store change.
  void watchStore();
  virtual void update() = 0;
  // Sets the error; true when the page has its learner and view.
  bool readError();
  ApiProvider& store_;
  QColor cardColor_ = Qt::white;
  bool light_ = true;

 private:
  QString error_;
};

// The message of the learner pages' error screen: "student is null", "education is null", or
// empty when both are there.
QString learnerPageError(const ApiProvider& store);
// Reloads the store's education view: the pull to refresh of the sub-tabs.
QCoro::Task<> reloadEducation(ApiProvider* store);

}  // namespace morvik
