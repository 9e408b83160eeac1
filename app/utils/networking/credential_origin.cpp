/*
 * Compares scheme, host and port, then lets a credential go to the API's origin if that is https,
 * or http on a loopback host.
 */
#include "credential_origin.h"

#include <QHostAddress>

namespace morvik::net {

namespace {

int effectivePort(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  // An https URL without a port equals one with 443; other schemes without a port yield -1.
  return url.port(scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1);
}

bool isLoopback(const QString& host) {
  if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  // A host name that is no IP literal gives a null address, so it does not count as loopback.
  return !address.isNull() && address.isLoopback();
}

}  // namespace

bool sameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

bool mayCarryCredentials(const QUrl& target, const QUrl& apiBase) {
  if (!target.isValid() || !apiBase.isValid() || !sameOrigin(target, apiBase)) return false;
  const QString scheme = target.scheme().toLower();
  if (scheme == u"https") return true;
  return scheme == u"http" && isLoopback(target.host());
}

}  // namespace morvik::net
