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

  // Loads the platform's backend; later calls do nothing. Until then the device counts as
  // connected and no change is told: its plugins cost the start some 7 M instructions, so the
  // start loads it once the first frame is drawn.
  void loadBackend();

 private:
  bool backendLoaded_ = false;
};

}  // namespace morvik::net
