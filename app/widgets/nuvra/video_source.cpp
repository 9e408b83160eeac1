/*
 * Picks the protocol list through a chain of early returns, so an address that fits no case is
 * refused.
 */
#include "video_source.h"

#include <QHostAddress>

namespace morvik {

std::optional<QByteArray> videoProtocols(const QUrl& source) {
  if (!source.isValid()) return std::nullopt;
  if (source.isLocalFile()) return QByteArrayLiteral("file,crypto");
  if (source.host().isEmpty()) return std::nullopt;
  if (source.scheme() == u"https") return QByteArrayLiteral("https,tls,tcp,crypto");
  const bool loopback = source.host() == u"localhost" || QHostAddress(source.host()).isLoopback();
  if (source.scheme() == u"http" && loopback) return QByteArrayLiteral("http,tcp,crypto");
  return std::nullopt;
}

}  // namespace morvik
