/*
 * Passes text to one process-wide clipboard object, which is built over Qt's clipboard on first
 * use and can be replaced through setClipboard.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace morvik {

namespace {

class SystemClipboard final : public Clipboard {
 public:
  void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

std::unique_ptr<Clipboard>& installedClipboard() {
  static std::unique_ptr<Clipboard> board = std::make_unique<SystemClipboard>();
  return board;
}

}  // namespace

Clipboard& clipboard() { return *installedClipboard(); }

// Destroys the previous object, so references obtained earlier from clipboard() become invalid.
void setClipboard(std::unique_ptr<Clipboard> replacement) { installedClipboard() = std::move(replacement); }

}  // namespace morvik
