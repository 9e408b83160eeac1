#pragma once
// The system clipboard behind a seam; tests put a fake in place.

#include <QString>

#include <memory>

namespace morvik {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void setText(const QString& text) = 0;
};

// The process's clipboard: the system's, unless a test set another.
Clipboard& clipboard();
void setClipboard(std::unique_ptr<Clipboard> replacement);

}  // namespace morvik
