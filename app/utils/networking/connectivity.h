#pragma once
// The connectivity facility: the kinds of connection the device has now, "none" alone when
// it has none, and a signal when that set changes.

#include <QList>
#include <QObject>

namespace morvik::net {

enum class ConnectionKind { none, wifi, ethernet, mobile, bluetooth, other };

class Connectivity : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual QList<ConnectionKind> kinds() const = 0;
  bool isConnected() const { return !kinds().contains(ConnectionKind::none); }

 signals:
  void kindsChanged();
};

}  // namespace morvik::net
