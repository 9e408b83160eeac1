#pragma once
// The home page's offline notice: shown while the back-end cannot be reached, with the number
// of writes that wait to be sent. Gone at the next answer of the server.

#include "offline_status.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace morvik {

class OfflineNoticeController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(int pendingWrites READ pendingWrites NOTIFY changed)

 public:
  // The process's status.
  explicit OfflineNoticeController(QObject* parent = nullptr);
  OfflineNoticeController(std::shared_ptr<net::OfflineStatus> status, QObject* parent = nullptr);

  bool shown() const { return status_->backendUnreachable(); }
  int pendingWrites() const { return status_->pendingWrites(); }

 signals:
  void changed();

 private:
  std::shared_ptr<net::OfflineStatus> status_;
};

}  // namespace morvik
