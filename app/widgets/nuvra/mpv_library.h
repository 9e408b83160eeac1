#pragma once
// libmpv, loaded by name at run time as the start-up does: the client and render functions the
// video player calls, or none when the library is missing.

#include <QLoggingCategory>

#include <mpv/client.h>
#include <mpv/render.h>

namespace morvik {

// The video player's log, the library's loading included.
Q_DECLARE_LOGGING_CATEGORY(lcVideo)

struct MpvLibrary {
  decltype(&mpv_create) create;
  decltype(&mpv_initialize) initialize;
  decltype(&mpv_terminate_destroy) terminateDestroy;
  decltype(&mpv_set_option_string) setOptionString;
  decltype(&mpv_set_property_string) setPropertyString;
  decltype(&mpv_set_property) setProperty;
  decltype(&mpv_get_property) getProperty;
  decltype(&mpv_observe_property) observeProperty;
  decltype(&mpv_command) command;
  decltype(&mpv_command_async) commandAsync;
  decltype(&mpv_wait_event) waitEvent;
  decltype(&mpv_set_wakeup_callback) setWakeupCallback;
  decltype(&mpv_error_string) errorString;
  decltype(&mpv_render_context_create) renderCreate;
  decltype(&mpv_render_context_free) renderFree;
  decltype(&mpv_render_context_render) render;
  decltype(&mpv_render_context_set_update_callback) renderSetUpdateCallback;
  decltype(&mpv_render_context_update) renderUpdate;

  // The process's table; null when libmpv cannot be loaded.
  static const MpvLibrary* get();
};

}  // namespace morvik
