/*
 * Checks the REST base address first and only then rewrites a copy of it into the WebSocket
 * address.
 */
#include "handoff_address.h"

#include <QHostAddress>

namespace morvik::net {

namespace {

bool isLoopback(const QString& host) {
  if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

std::optional<QUrl> handoffChannelAddress(const QUrl& apiBase) {
  const QString scheme = apiBase.scheme().toLower();
  if (!apiBase.isValid() || apiBase.host().isEmpty() || (scheme != u"https" && scheme != u"http")) return std::nullopt;
  if (scheme == u"http" && !isLoopback(apiBase.host())) return std::nullopt;
  QUrl address = apiBase.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
  address.setScheme(scheme == u"https" ? u"wss"_qs : u"ws"_qs);
  // Leaves no double slash: "/api/" ends as "/api/ws/auth/handoff", and "/" as "/ws/auth/handoff".
  QString path = address.path(QUrl::FullyEncoded);
  while (path.endsWith(u'/')) path.chop(1);
  address.setPath(path + u"/ws/auth/handoff"_qs, QUrl::TolerantMode);
  return address;
}

}  // namespace morvik::net
