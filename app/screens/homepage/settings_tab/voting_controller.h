#pragma once
// The page "Kurs Abstimmung": four answers that can each be marked, and one POST "v2/student/vote"
// per sending with the marks and the moment of sending. The marks go only after a success.

#include "provider/api/api_provider.h"

#include "models/v2_student_vote_post.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class VotingController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QList<bool> selection READ selection NOTIFY selectionChanged)
  Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
  Q_PROPERTY(bool canSend READ canSend NOTIFY selectionChanged)

 public:
  explicit VotingController(QObject* parent = nullptr);
  explicit VotingController(ApiProvider& store, QObject* parent = nullptr);

  QList<bool> selection() const { return selection_; }
  bool sending() const { return sending_; }
  bool canSend() const { return selection_.contains(true); }

  // Both are ignored while sending.
  Q_INVOKABLE void flip(int answer);
  Q_INVOKABLE void send();

 signals:
  void selectionChanged();
  void sendingChanged();
  void snackbarRequested(const QString& text);

 private:
  static QCoro::Task<> sendVote(QPointer<VotingController> self, ApiProvider* store, V2StudentVotePost body);
  void setSending(bool sending);

  static inline const QList<bool> kNothingMarked{false, false, false, false};
  ApiProvider& store_;
  QList<bool> selection_ = kNothingMarked;
  bool sending_ = false;
};

}  // namespace morvik
