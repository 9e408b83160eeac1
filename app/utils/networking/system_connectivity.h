#pragma once
// Connectivity as the platform reports it through QNetworkInformation. Without a backend the
// device counts as connected, so that a replay is at least tried.

#include "connectivity.h"

namespace morvik::net {

class SystemConnectivity : public Connectivity {
  Q_OBJECT

 public:
  explicit SystemConnectivity(QObject* parent = nullptr);

  QList<ConnectionKind> kinds() const override;
};

}  // namespace morvik::net
