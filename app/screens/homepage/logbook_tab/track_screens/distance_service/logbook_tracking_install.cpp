/*
 * Assembles the services of the process's drive recorder and hands the finished provider to
 * DriveRecorder::use. The border lookup, pause and delayed call stay unset here, so the provider's
 * constructor fills in its defaults.
 */
#include "logbook_tracking_install.h"

#include "alarm_player.h"
#include "logbook_tracking_provider.h"
#include "permission_service.h"
#include "place_namer.h"
#include "qt_position_source.h"
#include "tracking_dialogs.h"
#include "utils/config/asset_bundle.h"

#include <QLoggingCategory>

namespace morvik {

void installLogbookTracking(const AssetBundle& assets) {
  LogbookTrackingProvider::Services services;
  try {
    services.positions = makeSystemPositionSource();
  } catch (const std::exception& error) {
    // The start reports a missing service when a recording is started.
    qWarning() << "No position source:" << error.what();
    // Reached when a replay file cannot be read; this source looks for the system's service only
    // in configure().
    services.positions = std::make_unique<QtPositionSource>();
  }
  services.permissions = std::make_shared<DesktopPermissionService>();
  // The dialogs' bridge lives as long as the process.
  services.prompts = std::shared_ptr<TrackingPrompts>(&TrackingDialogs::instance(), [](TrackingPrompts*) {});
  services.alarm = std::make_shared<AudioAlarmPlayer>(assets.url(QString::fromLatin1(AudioAlarmPlayer::kSound)));
  // The lambda holds its own copy of assets because the list is read at the first name lookup,
  // after this function has returned.
  services.places = std::make_shared<PlaceListNamer>(
      [assets] { return assets.read(QString::fromLatin1(PlaceListNamer::kAsset)); });
  DriveRecorder::use(std::make_shared<LogbookTrackingProvider>(std::move(services)));
}

}  // namespace morvik
