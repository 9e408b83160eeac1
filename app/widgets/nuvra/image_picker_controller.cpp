/*
 * Holds one picked picture twice: in memory for the crop arithmetic and as a PNG in a private
 * folder for the view. A chosen file and a camera photo both go through pick, which sets the two
 * and announces them. confirmCrop and maxOffset then work on the picture in memory, so a pick has
 * to come first.
 */
#include "image_picker_controller.h"

#include "images_logging.h"
#include "media/media_api.h"
#include "square_crop.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

namespace morvik {

// QTemporaryDir replaces the XXXXXX with random characters and deletes the folder with its content
// when the controller goes.
ImagePickerController::ImagePickerController(QObject* parent)
    : QObject(parent), ownFolder_(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                      .filePath(QStringLiteral("morvik-picker-XXXXXX"))) {}

// Defined here because the header only declares PhotoCamera, and destroying camera_ needs the
// complete type.
ImagePickerController::~ImagePickerController() = default;

bool ImagePickerController::pick(const QUrl& file) {
  const auto image = images::loadPickedImage(file.isLocalFile() ? file.toLocalFile() : file.toString());
  if (!image) return false;
  if (picked_.isLocalFile()) QFile::remove(picked_.toLocalFile());
  // The crop view reads the oriented, scaled picture from a file of its own.
  const QString path = ownFolder_.filePath(QStringLiteral("picked_%1.png").arg(QUuid::createUuid().toString(QUuid::Id128)));
  if (!image->save(path, "PNG")) {
    qCDebug(lcImages) << "picked picture not kept at" << path;
    return false;
  }
  image_ = *image;
  // The random file name makes this a new URL on each pick, so a view that caches pictures by URL
  // loads the new one.
  picked_ = QUrl::fromLocalFile(path);
  emit pickedChanged();
  return true;
}

void ImagePickerController::takePhoto() {
  // The camera is made once and kept for later photos.
  if (!camera_) {
    const MediaApi* media = mediaApi();
    if (!media) {
      emit photoFailed();
      return;
    }
    camera_ = media->makePhotoCamera();
  }
  camera_->takePhoto(
      ownFolder_.path(),
      [this](const QString& path) {
        const bool ok = pick(QUrl::fromLocalFile(path));
        // The photo can go, as pick has already read it and works with its own copy. pickedChanged
        // is therefore emitted before photoTaken.
        QFile::remove(path);
        camera_->stop();
        if (ok)
          emit photoTaken();
        else
          emit photoFailed();
      },
      [this](const QString& reason) {
        qCDebug(lcImages) << "photo not taken:" << reason;
        camera_->stop();
        emit photoFailed();
      });
}

QString ImagePickerController::confirmCrop(double zoom, QPointF offset) {
  // Without a picture the result is empty, just as when the crop could not be written.
  if (image_.isNull()) return {};
  return images::writeSquareCrop(image_, images::cropSquare(image_.size(), zoom, offset),
                                 QStandardPaths::writableLocation(QStandardPaths::TempLocation))
      .value_or(QString());
}

QPointF ImagePickerController::maxOffset(double zoom) const { return images::maxCropOffset(image_.size(), zoom); }

}  // namespace morvik

#include "moc_image_picker_controller.cpp"
