#pragma once
// The app's Qt Multimedia parts live in a library of their own, data/libapp_media.so, loaded on
// first use: Qt Multimedia and the sound libraries it pulls in stay out of every start. This is
// the library's one exported table.

#include "media/audio_playback.h"
#include "media/photo_camera.h"
#include "screens/auth/login/camera_service.h"

#include <memory>

namespace morvik {

struct MediaApi {
  std::unique_ptr<AudioPlayback> (*makeAudioPlayback)();
  std::unique_ptr<CameraService> (*makeCameraService)();
  std::unique_ptr<PhotoCamera> (*makePhotoCamera)();
};

// The table's symbol in the library.
inline constexpr char kMediaApiSymbol[] = "MorvikMediaApi";
inline constexpr char kMediaLibraryFile[] = "libapp_media.so";

// The table, loaded on the first call; null, with a warning logged once, without the library.
const MediaApi* mediaApi();

}  // namespace morvik
