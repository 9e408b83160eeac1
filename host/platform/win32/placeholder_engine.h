#pragma once
// The engine on Windows until the UI engine is built for it: a plain child window that "draws"
// its first frame when asked to redraw, and remembers the plugins and links it was given.

#include "engine_view.h"

#include <string>
#include <vector>

namespace host::win32 {

class PlaceholderEngine : public EngineView {
 public:
  // Null window when the child cannot be created.
  PlaceholderEngine(int width, int height);
  ~PlaceholderEngine() override;

  static std::unique_ptr<EngineView> create(int width, int height, const EngineBundle& bundle);

  HWND window() const override { return window_; }
  std::optional<LRESULT> handleTopLevelMessage(HWND, UINT, WPARAM, LPARAM) override { return std::nullopt; }
  void reloadSystemFonts() override {}
  void setNextFrameCallback(std::function<void()> callback) override { nextFrame_ = std::move(callback); }
  void forceRedraw() override;
  void registerPlugin(std::string_view registrarName) override { plugins_.emplace_back(registrarName); }
  void deliverAppLink(const std::string& link) override { links_.push_back(link); }

  const std::vector<std::string>& plugins() const { return plugins_; }
  const std::vector<std::string>& links() const { return links_; }

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  HWND window_ = nullptr;
  std::function<void()> nextFrame_;
  std::vector<std::string> plugins_;
  std::vector<std::string> links_;
};

}  // namespace host::win32
