#include "api_endpoint.h"

#include <optional>

namespace morvik::net {

namespace {

std::optional<QString>& storedEndpoint() {
  static std::optional<QString> endpoint;
  return endpoint;
}

}  // namespace

void setApiEndpoint(const QString& address) { storedEndpoint() = address; }

QString apiEndpoint() {
  if (!storedEndpoint()) throw NotInitializedError("apiEndpoint read before the settings were loaded");
  return *storedEndpoint();
}

}  // namespace morvik::net
