#pragma once
/* The window-frame kit's native function table. The host exports it from its executable under
 * the name "WindowFrameApi"; the app library looks it up by that name in the main module, e.g.
 *   auto* api = static_cast<WindowFrameFunctions*>(dlsym(dlopen(nullptr, RTLD_NOW), "WindowFrameApi"));
 * Sizes and positions are logical pixels. Every function runs on the UI thread. */

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*WindowFrameReadyCallback)(void* context);

/* The exam lock-down as the host has it: 0 none (no exam mode), 1 still being had, 2 held,
 * 3 refused (the keyboard and pointer cannot be kept for the window, as under Wayland). */
enum { WINDOW_FRAME_LOCK_NONE = 0, WINDOW_FRAME_LOCK_PENDING = 1, WINDOW_FRAME_LOCK_HELD = 2, WINDOW_FRAME_LOCK_REFUSED = 3 };

struct WindowFrameFunctions {
  unsigned version; /* 2 */
  /* 1: custom frame (no system caption), 2: hidden until the app library shows the window. */
  unsigned (*startupFlags)(void);
  /* True once the window's first frame is drawn (for a window held hidden: once its content is
   * built). whenReady runs the callback then, or at once when that has happened. */
  int (*isReady)(void);
  void (*whenReady)(WindowFrameReadyCallback callback, void* context);
  void (*show)(void);
  void (*hide)(void);
  void (*minimize)(void);
  void (*maximize)(void);
  void (*restore)(void);
  void (*close)(void);
  int (*isMaximized)(void);
  int (*isVisible)(void);
  void (*setSize)(int width, int height);
  void (*setMinimumSize)(int width, int height);
  void (*setPosition)(int x, int y);
  void (*center)(void);
  /* The method channel's one method: moves the window with the pointer while a button is held. */
  void (*startDrag)(void);
  /* Version 2: the lock-down's state, and a callback once it is held or refused (at once when
   * it is decided or there is none). */
  int (*lockDownState)(void);
  void (*whenLockDownDecided)(WindowFrameReadyCallback callback, void* context);
};

extern struct WindowFrameFunctions WindowFrameApi;

#ifdef __cplusplus
}
#endif
