#pragma once
// Connectivity for tests: connected over Wi-Fi until the test says otherwise.

#include "connectivity.h"

namespace morvik::test {

class FakeConnectivity : public net::Connectivity {
 public:
  QList<net::ConnectionKind> current{net::ConnectionKind::wifi};

  QList<net::ConnectionKind> kinds() const override { return current; }

  // Reports the kinds, as the platform does, even when they did not change.
  void report(QList<net::ConnectionKind> kinds) {
    current = std::move(kinds);
    emit kindsChanged();
  }
};

}  // namespace morvik::test
