#pragma once
// Makes the process's drive recorder the one on the system's location service, with its dialogs
// on the root view.

namespace morvik {

class AssetBundle;

// The sound and the place list come from the assets.
void installLogbookTracking(const AssetBundle& assets);

}  // namespace morvik
