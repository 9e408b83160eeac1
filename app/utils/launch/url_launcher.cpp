/*
 * Forwards addresses to one process-wide launcher object, which is built over QDesktopServices on
 * first use and can be replaced through setUrlLauncher.
 */
#include "url_launcher.h"

#include <QDesktopServices>

namespace morvik {

namespace {

class SystemUrlLauncher final : public UrlLauncher {
 public:
  bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

std::unique_ptr<UrlLauncher>& installedLauncher() {
  static std::unique_ptr<UrlLauncher> launcher = std::make_unique<SystemUrlLauncher>();
  return launcher;
}

}  // namespace

UrlLauncher& urlLauncher() { return *installedLauncher(); }

// Destroys the previous launcher, so earlier references from urlLauncher() become invalid.
void setUrlLauncher(std::unique_ptr<UrlLauncher> launcher) { installedLauncher() = std::move(launcher); }

}  // namespace morvik
