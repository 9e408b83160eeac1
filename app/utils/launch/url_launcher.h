#pragma once
// The system's handler of outside links (browser, mail, telephone); tests put a fake in place.

#include <QUrl>

#include <memory>

namespace morvik {

class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  // False when the system could not open it.
  virtual bool openUrl(const QUrl& url) = 0;
};

// The process's launcher: the system's, unless a test set another.
UrlLauncher& urlLauncher();
void setUrlLauncher(std::unique_ptr<UrlLauncher> launcher);

}  // namespace morvik
