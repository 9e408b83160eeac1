#pragma once
// The home page's offline notice: while the back-end cannot be reached, with the number of
// writes that wait to be sent; and while a write will never arrive, the first of those (what,
// when, why) until the learner discards it.

#include "offline_status.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace morvik {

class OfflineNoticeController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(bool offline READ offline NOTIFY changed)
  Q_PROPERTY(int pendingWrites READ pendingWrites NOTIFY changed)
  // Empty while every write still may arrive.
  Q_PROPERTY(QString undelivered READ undelivered NOTIFY changed)

 public:
  using Discard = std::function<QCoro::Task<>(QString id)>;

  // The process's status and queue.
  explicit OfflineNoticeController(QObject* parent = nullptr);
  OfflineNoticeController(std::shared_ptr<net::OfflineStatus> status, Discard discard, QObject* parent = nullptr);

  bool shown() const { return offline() || !status_->undeliveredWrites().isEmpty(); }
  bool offline() const { return status_->backendUnreachable(); }
  int pendingWrites() const { return status_->pendingWrites(); }
  QString undelivered() const;

  // "Verwerfen": the learner has seen the write that will never arrive.
  Q_INVOKABLE void discardUndelivered();

 signals:
  void changed();

 private:
  std::shared_ptr<net::OfflineStatus> status_;
  Discard discard_;
};

}  // namespace morvik
