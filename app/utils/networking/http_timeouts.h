#pragma once
// Limits that keep a request from waiting forever, or an answer from filling the memory.

#include <QtGlobal>

#include <chrono>

namespace morvik::net {

struct HttpTimeouts {
  // Until the connection is made and the first bytes go out.
  std::chrono::milliseconds connect{15'000};
  // Longest stretch without any data moving in either direction.
  std::chrono::milliseconds transfer{60'000};
  // The largest answer taken, far above the largest catalogue; a larger one is aborted.
  qint64 maxResponseBytes = 512LL * 1024 * 1024;
};

}  // namespace morvik::net
