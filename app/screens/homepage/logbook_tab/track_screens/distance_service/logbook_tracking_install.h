#pragma once
// Makes the process's drive recorder the one on the system's location service, with its dialogs
// on the root view.

#include "position_source.h"

#include <memory>

namespace morvik {

class AssetBundle;

// The sound and the place list come from the assets; the fixes from the given source, else
// from the system's location service (or the replay LOGBOOK_NMEA_REPLAY names).
void installLogbookTracking(const AssetBundle& assets, std::unique_ptr<PositionSource> positions = nullptr);

}  // namespace morvik
