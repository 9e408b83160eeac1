/*
 * Holds the base address in one process-wide slot, empty until set, and builds full addresses from
 * a base and a path.
 */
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

// Strips the slashes on both sides before adding one: "base//" and "/a" give "base/a". An empty
// path leaves "base/".
QString joinedUrl(QStringView base, QStringView path) {
  while (base.endsWith(u'/')) base.chop(1);
  while (path.startsWith(u'/')) path = path.mid(1);
  return base.toString() + u'/' + path.toString();
}

QString absoluteUrl(QStringView base, QStringView pathOrUrl) {
  if (pathOrUrl.startsWith(u"https://", Qt::CaseInsensitive) || pathOrUrl.startsWith(u"http://", Qt::CaseInsensitive))
    return pathOrUrl.toString();
  return joinedUrl(base, pathOrUrl);
}

}  // namespace morvik::net
