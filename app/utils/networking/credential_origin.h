#pragma once
// Where a credential may go: only to the API's own origin, and over plain http only to a
// loopback host.

#include <QUrl>

namespace morvik::net {

bool sameOrigin(const QUrl& a, const QUrl& b);
bool mayCarryCredentials(const QUrl& target, const QUrl& apiBase);

}  // namespace morvik::net
