#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace morvik {

namespace {

class SystemClipboard final : public Clipboard {
 public:
  void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

std::unique_ptr<Clipboard>& current() {
  static std::unique_ptr<Clipboard> board = std::make_unique<SystemClipboard>();
  return board;
}

}  // namespace

Clipboard& clipboard() { return *current(); }

void setClipboard(std::unique_ptr<Clipboard> replacement) { current() = std::move(replacement); }

}  // namespace morvik
