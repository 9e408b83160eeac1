#pragma once
// The "Aufgaben" sub-tab: the open balance with the school and the to-dos (open ones first),
// and the mail that sends the school a document, for one open to-do or in general.

#include "goal_lists.h"
#include "widgets/nuvra/action_controller.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class TodoTabController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(QColor cardColor MEMBER cardColor_ WRITE setCardColor NOTIFY changed)
  Q_PROPERTY(bool light MEMBER light_ WRITE setLight NOTIFY changed)
  Q_PROPERTY(bool hasBalance READ hasBalance NOTIFY changed)
  Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
  Q_PROPERTY(QColor balanceColor READ balanceColor NOTIFY changed)
  // done, title, subtitle, toDo (its index in the view)
  Q_PROPERTY(morvik::GoalRowsModel* entries READ entries CONSTANT)

 public:
  explicit TodoTabController(QObject* parent = nullptr);
  explicit TodoTabController(ApiProvider& store, QObject* parent = nullptr);

  QString error() const { return error_; }
  void setCardColor(const QColor& color);
  void setLight(bool light);
  bool hasBalance() const { return hasBalance_; }
  QString balanceText() const { return balanceText_; }
  QColor balanceColor() const { return balanceColor_; }
  GoalRowsModel* entries() { return &entries_; }

  // Opens the mail for the entry's to-do, or the general one for -1; without a mail program the
  // school's address goes to the clipboard and mailFailed() is emitted.
  Q_INVOKABLE void sendDocument(int entry);
  // Reloads the education view, `busy` meanwhile; a failure goes to failed().
  Q_INVOKABLE void refresh();

 signals:
  void changed();
  void mailFailed();

 private:
  void update();

  ApiProvider& store_;
  GoalRowsModel entries_;
  QString error_;
  QColor cardColor_ = Qt::white;
  bool light_ = true;
  bool hasBalance_ = false;
  QString balanceText_;
  QColor balanceColor_;
};

}  // namespace morvik
