#pragma once
// Files that hold the user's data (queued writes, cached answers, preferences) are readable by
// the user alone, whatever the umask, and so are the folders of our own that hold them.

#include <QString>

namespace morvik::storage {

// Creates the folder (and its parents) if needed and sets it to 0700. The parents keep
// their modes: they are the system's or the user's, not ours.
bool makeOwnerOnlyFolder(const QString& path);
// Sets an existing file to 0600; a missing file is no failure.
bool restrictToOwner(const QString& filePath);

}  // namespace morvik::storage
