#pragma once
// The "Aufgaben" sub-tab: the open balance with the school and the to-dos (open ones first),
// and the mail that sends the school a document, for one open to-do or in general.

#include "education_page_controller.h"
#include "goal_lists.h"

namespace morvik {

class TodoTabController : public EducationPageController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool hasBalance READ hasBalance NOTIFY changed)
  Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
  Q_PROPERTY(QColor balanceColor READ balanceColor NOTIFY changed)
  // done, title, subtitle, toDo (its index in the view)
  Q_PROPERTY(morvik::GoalRowsModel* entries READ entries CONSTANT)

 public:
  explicit TodoTabController(QObject* parent = nullptr);
  explicit TodoTabController(ApiProvider& store, QObject* parent = nullptr);

  bool hasBalance() const { return hasBalance_; }
  QString balanceText() const { return balanceText_; }
  QColor balanceColor() const { return balanceColor_; }
  GoalRowsModel* entries() { return &entries_; }

  // Opens the mail for the entry's to-do, or the general one for -1; without a mail program the
  // school's address goes to the clipboard and mailFailed() is emitted.
  Q_INVOKABLE void sendDocument(int entry);
 signals:
  void mailFailed();

 private:
  void update() override;

  GoalRowsModel entries_;
  bool hasBalance_ = false;
  QString balanceText_;
  QColor balanceColor_;
};

}  // namespace morvik
