#pragma once
// The host window on Linux: a QQuickWindow into which the engine puts the app library's root
// view. It is shown once the view has its content, unless the window-frame kit holds it hidden.

#include "engine/view_controller.h"
#include "platform/platform.h"

#include <QQuickWindow>

#include <memory>

class InstanceChannel;

class LinuxHostWindow : public host::HostWindow {
 public:
  LinuxHostWindow(const host::EngineBundle& bundle, const QString& programFolder, InstanceChannel& instance);
  ~LinuxHostWindow() override;

  bool open(std::u16string_view title, host::Point origin, host::Size size) override;
  void setQuitWhenClosed(bool quit) override;
  host::WindowRef handle() const override;

 private:
  host::EngineBundle bundle_;
  QString programFolder_;
  InstanceChannel& instance_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<ViewController> controller_;
};
