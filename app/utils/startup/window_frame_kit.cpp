/*
 * Finds the host program's window function table at run time and adapts it to WindowSetupFrame, so
 * the set-up can drive the window through virtual calls. Callbacks cross the table as a plain
 * function pointer with a context pointer, so a std::function is moved to the heap first and freed
 * by the lambda that runs it. The lock-down queries use the same lookup but ask for table version
 * 2 instead of 1.
 */
#include "window_frame_kit.h"
#include "window_setup.h"

#include "window_frame_api.h"

#include <dlfcn.h>

namespace morvik {
namespace {

class KitWindowFrame : public WindowSetupFrame {
 public:
  explicit KitWindowFrame(WindowFrameFunctions* api) : api_(api) {}

  void whenReady(std::function<void()> callback) override {
    auto* pending = new std::function<void()>(std::move(callback));
    // The lambda captures nothing, so it converts to a plain function pointer. It deletes its
    // context, so the host may call it at most once.
    api_->whenReady(
        [](void* context) {
          auto* run = static_cast<std::function<void()>*>(context);
          (*run)();
          delete run;
        },
        pending);
  }
  void setMinimumSize(int width, int height) override { api_->setMinimumSize(width, height); }
  void setSize(int width, int height) override { api_->setSize(width, height); }
  void center() override { api_->center(); }
  void maximize() override { api_->maximize(); }
  void show() override { api_->show(); }

 private:
  WindowFrameFunctions* api_;
};

}  // namespace

WindowFrameFunctions* hostWindowFrameApi() {
  // A null name opens the main program itself, not a library.
  void* program = dlopen(nullptr, RTLD_NOW);
  auto* api = program ? static_cast<WindowFrameFunctions*>(dlsym(program, "WindowFrameApi")) : nullptr;
  return api && api->version >= 1 ? api : nullptr;
}

HostLockDown hostLockDown() {
  WindowFrameFunctions* api = hostWindowFrameApi();
  // A version 1 table stops here, before lockDownState is touched.
  if (!api || api->version < 2) return HostLockDown::none;
  switch (api->lockDownState()) {
    case WINDOW_FRAME_LOCK_PENDING: return HostLockDown::pending;
    case WINDOW_FRAME_LOCK_HELD: return HostLockDown::held;
    case WINDOW_FRAME_LOCK_REFUSED: return HostLockDown::refused;
    default: return HostLockDown::none;
  }
}

void whenHostLockDownRefusedLater(std::function<void()> refused) {
  // A refusal that is already known does not run the callback. Passing this test also proves the
  // table exists with version 2 or more, so the lookup below needs no null check.
  if (hostLockDown() != HostLockDown::pending) return;
  auto* pending = new std::function<void()>(std::move(refused));
  hostWindowFrameApi()->whenLockDownDecided(
      [](void* context) {
        auto* run = static_cast<std::function<void()>*>(context);
        // The call says only that a decision fell, so the state is read again; any other outcome
        // just frees the callback.
        if (hostLockDown() == HostLockDown::refused) (*run)();
        delete run;
      },
      pending);
}

std::unique_ptr<WindowSetupFrame> findWindowFrameKit() {
  WindowFrameFunctions* api = hostWindowFrameApi();
  return api ? std::make_unique<KitWindowFrame>(api) : nullptr;
}

}  // namespace morvik
