#pragma once
// Limits that keep a request from waiting forever.

#include <chrono>

namespace morvik::net {

struct HttpTimeouts {
  // Until the connection is made and the first bytes go out.
  std::chrono::milliseconds connect{15'000};
  // Longest stretch without any data moving in either direction.
  std::chrono::milliseconds transfer{60'000};
};

}  // namespace morvik::net
