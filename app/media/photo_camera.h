#pragma once
// One photo from the rear camera (or the default one), as the media library offers it.

#include <QString>

#include <functional>

namespace morvik {

class PhotoCamera {
 public:
  virtual ~PhotoCamera() = default;
  // Starts the camera and saves one photo into a new file in `folder`; then `saved` gets the
  // file's path, or `failed` the reason (at once when there is no camera). Either may stop the
  // camera from inside the call.
  virtual void takePhoto(QString folder, std::function<void(const QString& path)> saved,
                         std::function<void(const QString& reason)> failed) = 0;
  // Stops the camera; its objects go once the event loop runs again.
  virtual void stop() = 0;
};

}  // namespace morvik
