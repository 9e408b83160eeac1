/*
 * Translates Qt's network state into the app's connection kinds, asking afresh on each call so
 * that no state can go stale here. Loading the backend also connects the change signals that tell
 * listeners to ask again.
 */
#include "system_connectivity.h"

#include "net_logging.h"

#include <QNetworkInformation>

namespace morvik::net {

SystemConnectivity::SystemConnectivity(QObject* parent) : Connectivity(parent) {}

void SystemConnectivity::loadBackend() {
  if (backendLoaded_) return;
  // Set before the attempt, so a failed load is not repeated either.
  backendLoaded_ = true;
  if (!QNetworkInformation::loadDefaultBackend()) {
    qCDebug(lcNet) << "No connectivity backend; the device counts as connected";
    return;
  }
  const QNetworkInformation* information = QNetworkInformation::instance();
  // kinds() depends on both reachability and medium, so a change of either has to be told.
  connect(information, &QNetworkInformation::reachabilityChanged, this, &Connectivity::kindsChanged);
  connect(information, &QNetworkInformation::transportMediumChanged, this, &Connectivity::kindsChanged);
}

QList<ConnectionKind> SystemConnectivity::kinds() const {
  const QNetworkInformation* information = QNetworkInformation::instance();
  if (!information) return {ConnectionKind::other};
  // Only Disconnected means none; unknown or merely local reachability goes on to the medium.
  if (information->reachability() == QNetworkInformation::Reachability::Disconnected) return {ConnectionKind::none};
  switch (information->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
      return {ConnectionKind::ethernet};
    case QNetworkInformation::TransportMedium::WiFi:
      return {ConnectionKind::wifi};
    case QNetworkInformation::TransportMedium::Cellular:
      return {ConnectionKind::mobile};
    case QNetworkInformation::TransportMedium::Bluetooth:
      return {ConnectionKind::bluetooth};
    case QNetworkInformation::TransportMedium::Unknown:
      break;
  }
  return {ConnectionKind::other};
}

}  // namespace morvik::net

#include "moc_system_connectivity.cpp"
