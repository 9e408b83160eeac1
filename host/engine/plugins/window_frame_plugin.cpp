/*
 * Hands the channel's drag request to the process-wide window-frame kit.
 */
#include "window_frame_plugin.h"

#include "engine/window_frame_kit.h"

void WindowFramePlugin::dragAppWindow() { WindowFrameKit::instance().startDrag(); }

#include "moc_window_frame_plugin.cpp"
