#include "host_startup.h"

#include "command_line.h"
#include "exam_marker.h"
#include "host_constants.h"
#include "lockdown/exam_lock_down.h"
#include "platform/platform.h"

#include <string>

namespace host {

namespace {

// Another launch holds the instance lock: hand over to its window, or give up.
int handOverToRunningInstance(Platform& platform) {
  if (WindowRef window = platform.findHostWindow()) {
    platform.forwardAppLink(window);
    switch (platform.showState(window)) {
      case ShowState::Minimized:
        platform.show(window, ShowCommand::Restore);
        break;
      case ShowState::Maximized:
        platform.show(window, ShowCommand::Maximize);
        break;
      case ShowState::Normal:
        platform.show(window, ShowCommand::Normal);
        break;
    }
    platform.bringToTop(window);
    platform.setForeground(window);
    return kExitOk;
  }
  platform.setAppUserModelId(kAppUserModelId);
  if (WindowRef window = platform.findHostWindow()) {
    platform.show(window, ShowCommand::Normal);
    platform.setForeground(window);
    return kExitFailure;
  }
  // The lock is held by an exam instance (its title is not searched) or by a launch that is
  // still starting: never a second instance.
  return kExitFailure;
}

bool examMarkerPresent(Platform& platform) {
  const std::optional<std::string> appData = platform.appDataFolder();
  if (!appData) return false;
  // Each text on a line of its own, so that the path and the notice after it stay apart.
  platform.writeStdout(*appData + '\n');
  const std::string marker = examMarkerPath(*appData, platform.pathSeparator(), platform.pathBufferSize());
  return platform.fileKind(marker) == FileKind::File;
}

void attachConsole(Platform& platform) {
  if (!platform.attachParentConsole() && platform.debuggerAttached()) platform.openDebugConsole();
}

EngineBundle engineBundle(Platform& platform) {
  EngineBundle bundle = EngineBundle::fromFolder(std::string(kEngineFolder), platform.pathSeparator());
  bundle.entryPointArguments = CollectCommandLineArguments(platform.splitCommandLine());
  return bundle;
}

int runNormal(Platform& platform) {
  platform.writeStdout(std::string(kInvalidPathNotice) + '\n');
  platform.configureWindowFrame(kFrameCustom);
  attachConsole(platform);
  platform.initializeCom();
  std::unique_ptr<HostWindow> window = platform.createHostWindow(engineBundle(platform));
  if (!window->open(kNormalTitle, Point{kNormalX, kNormalY}, Size{kNormalWidth, kNormalHeight})) {
    return kExitFailure;
  }
  window->setQuitWhenClosed(true);
  platform.runMessageLoop();
  platform.uninitializeCom();
  return kExitOk;
}

int runExam(Platform& platform) {
  attachConsole(platform);
  installExamKeyHooks(platform);
  platform.initializeCom();
  std::unique_ptr<HostWindow> window = platform.createHostWindow(engineBundle(platform));
  // The hooks stay when the window fails; they end with the process.
  if (!window->open(kExamTitle, Point{0, 0}, platform.primaryScreenSize())) return kExitFailure;
  window->setQuitWhenClosed(true);
  lockDownWindow(platform, window->handle());
  platform.runMessageLoop();
  platform.uninitializeCom();
  undoExamLockDown(platform);
  return kExitOk;
}

}  // namespace

int runHost(Platform& platform) {
  if (!platform.claimInstanceLock()) return handOverToRunningInstance(platform);
  platform.setAppUserModelId(kAppUserModelId);
  return examMarkerPresent(platform) ? runExam(platform) : runNormal(platform);
}

}  // namespace host
