#include "media_api.h"

#include "models/runtime/json_value.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <dlfcn.h>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcMedia, "morvik.media")

// The app's shared libraries share one folder, data/ beside the executable (the build's for the
// test programs): the media library is the model runtime's neighbour.
QByteArray mediaLibraryPath() {
  Dl_info runtime{};
  if (!dladdr(reinterpret_cast<const void*>(&models::readDocumentWith), &runtime) || !runtime.dli_fname) return {};
  return QFileInfo(QFile::decodeName(runtime.dli_fname)).absoluteDir().filePath(QLatin1String(kMediaLibraryFile)).toLocal8Bit();
}

const MediaApi* lookUp() {
  const QByteArray path = mediaLibraryPath();
  void* library = path.isEmpty() ? nullptr : dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);  // kept for good
  if (!library) {
    qCWarning(lcMedia) << "no camera or audio playback:" << (path.isEmpty() ? "no library folder" : dlerror());
    return nullptr;
  }
  const void* table = dlsym(library, kMediaApiSymbol);
  if (!table) qCWarning(lcMedia) << "no camera or audio playback:" << path << "has no" << kMediaApiSymbol;
  return static_cast<const MediaApi*>(table);
}

}  // namespace

const MediaApi* mediaApi() {
  static const MediaApi* const api = lookUp();
  return api;
}

}  // namespace morvik
