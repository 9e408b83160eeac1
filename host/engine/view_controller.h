#pragma once
// Owns the engine (QML engine, app library, plugins) that draws into the host window. It lives
// exactly as long as the host window's engine; destroying it shuts the app library down.

#include "app_library.h"
#include "engine_bundle.h"
#include "plugin_registrar.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <functional>
#include <memory>

class ViewController {
 public:
  // programFolder resolves the bundle's relative paths.
  ViewController(const host::EngineBundle& bundle, const QString& programFolder, QQuickWindow* window);
  ~ViewController();

  // Creates the engine and loads the app library; false when either is missing.
  bool create();
  PluginRegistry& plugins() { return *plugins_; }
  // Runs the app library's entry routine, which fills the window with its root view; false
  // when it reports a failure.
  bool run();
  // Called once, on the UI thread, when the view has its content.
  void setNextFrameCallback(std::function<void()> callback) { nextFrame_ = std::move(callback); }
  // Redraws the window and calls the next-frame callback once the app library has put its view
  // into the window's content item, which it may do after its entry routine has returned.
  void forceRedraw();

  QStringList arguments() const { return arguments_; }

 private:
  QString resolve(const std::string& relativePath) const;
  void viewIsIn();

  host::EngineBundle bundle_;
  QString programFolder_;
  QQuickWindow* window_;
  QStringList arguments_;
  std::unique_ptr<QQmlEngine> engine_;
  PluginRegistry* plugins_ = nullptr;  // owned by the engine
  std::unique_ptr<AppLibrary> library_;
  std::function<void()> nextFrame_;
};
