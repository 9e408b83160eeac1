#pragma once
// The bookmark of one question: whether the store's record of it is marked, and the press that
// marks or unmarks it. The store changes the mark before it sends the request, so the icon
// follows at once; a failed request goes to the error dialog (the store puts the mark back).

#include "widgets/nuvra/action_controller.h"

#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class SavedQuestionController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(qint64 questionId READ questionId WRITE setQuestionId NOTIFY changed)
  Q_PROPERTY(bool saved READ saved NOTIFY changed)
  Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)

 public:
  explicit SavedQuestionController(QObject* parent = nullptr);
  explicit SavedQuestionController(ApiProvider& store, QObject* parent = nullptr);

  qint64 questionId() const { return questionId_; }
  void setQuestionId(qint64 id);
  bool saved() const;
  QString tooltip() const;

  // Marks an unmarked question now, unmarks a marked one.
  Q_INVOKABLE void toggle();

 signals:
  void changed();

 private:
  ApiProvider& store_;
  qint64 questionId_ = 0;
};

}  // namespace morvik
