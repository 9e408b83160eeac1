#pragma once
// What the QR code on a barrier says: free text with labelled values, of which this platform
// keeps the key code ("KeyCode:" then letters, digits, "_" or "-"). The device identifiers
// ("Android GUID:", "iOS GUID:") would only serve a radio link, which this platform lacks.
// The code opens a barrier: it is never logged.

#include <QString>

#include <optional>

namespace morvik {

struct BarrierQrPayload {
  std::optional<QString> keyCode;

  bool isValid() const { return keyCode && !keyCode->isEmpty(); }

  // The first key code anywhere in the text; never fails.
  static BarrierQrPayload parse(const QString& text);
};

}  // namespace morvik
