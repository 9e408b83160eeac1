/*
 * Loads libmpv at run time and collects the needed functions in a table of pointers, so the
 * program also starts without the library. The table is complete or absent: get returns null if
 * the library or a single function is missing, and callers have to check for that.
 */
#include "mpv_library.h"

#include <QLibrary>

#include <memory>

namespace morvik {

Q_LOGGING_CATEGORY(lcVideo, "morvik.video", QtInfoMsg)

namespace {

// The pointer type comes from the table's field and the cast checks nothing, so each field must be
// declared with the exact signature of the C function.
template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& into) {
  into = reinterpret_cast<Function>(library.resolve(name));
  if (!into) qCDebug(lcVideo) << "libmpv lacks" << name;
  return into != nullptr;
}

std::unique_ptr<MpvLibrary> load() {
#ifdef Q_OS_WIN
  static QLibrary library(QStringLiteral("libmpv-2"));
#else
  // The 2 is the library's major version; on Linux this looks for libmpv.so.2.
  static QLibrary library(QStringLiteral("mpv"), 2);
#endif
  // Nothing here unloads the library again, and QLibrary does not do so on destruction, so the
  // resolved pointers stay valid.
  if (!library.isLoaded() && !library.load()) {
    qCDebug(lcVideo) << "libmpv not loaded:" << library.errorString();
    return nullptr;
  }
  auto api = std::make_unique<MpvLibrary>();
  // The chain stops at the first function that is missing, so the log names only that one.
  const bool complete = resolve(library, "mpv_create", api->create) &&
                        resolve(library, "mpv_initialize", api->initialize) &&
                        resolve(library, "mpv_terminate_destroy", api->terminateDestroy) &&
                        resolve(library, "mpv_set_option_string", api->setOptionString) &&
                        resolve(library, "mpv_set_property_string", api->setPropertyString) &&
                        resolve(library, "mpv_set_property", api->setProperty) &&
                        resolve(library, "mpv_get_property", api->getProperty) &&
                        resolve(library, "mpv_observe_property", api->observeProperty) &&
                        resolve(library, "mpv_command", api->command) &&
                        resolve(library, "mpv_command_async", api->commandAsync) &&
                        resolve(library, "mpv_wait_event", api->waitEvent) &&
                        resolve(library, "mpv_set_wakeup_callback", api->setWakeupCallback) &&
                        resolve(library, "mpv_error_string", api->errorString) &&
                        resolve(library, "mpv_render_context_create", api->renderCreate) &&
                        resolve(library, "mpv_render_context_free", api->renderFree) &&
                        resolve(library, "mpv_render_context_render", api->render) &&
                        resolve(library, "mpv_render_context_set_update_callback", api->renderSetUpdateCallback) &&
                        resolve(library, "mpv_render_context_update", api->renderUpdate);
  return complete ? std::move(api) : nullptr;
}

}  // namespace

const MpvLibrary* MpvLibrary::get() {
  // Loading runs once, even with several threads calling. A failure is remembered too: a library
  // installed later is found only after a restart.
  static const std::unique_ptr<MpvLibrary> api = load();
  return api.get();
}

}  // namespace morvik
