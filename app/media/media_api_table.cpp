// The media library's exported table: its one symbol that the app looks up.

#include "media_api.h"
#include "multimedia_audio_playback.h"
#include "multimedia_camera_service.h"
#include "multimedia_photo_camera.h"

namespace {

std::unique_ptr<morvik::AudioPlayback> makeAudioPlayback() { return std::make_unique<morvik::MultimediaAudioPlayback>(); }
std::unique_ptr<morvik::CameraService> makeCameraService() { return std::make_unique<morvik::MultimediaCameraService>(); }
std::unique_ptr<morvik::PhotoCamera> makePhotoCamera() { return std::make_unique<morvik::MultimediaPhotoCamera>(); }

}  // namespace

extern "C" __attribute__((visibility("default"))) const morvik::MediaApi MorvikMediaApi = {
    makeAudioPlayback, makeCameraService, makePhotoCamera};
