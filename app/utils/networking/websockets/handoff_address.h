#pragma once
// The sign-in handoff channel's address on the API host: the REST base with its scheme turned
// into the WebSocket one (https → wss, http → ws), its host, port and path kept, and
// "/ws/auth/handoff" behind the path.

#include <QUrl>

#include <optional>

namespace morvik::net {

// None for a scheme other than http(s), and for plain ws to a host other than loopback: an
// injected "login_confirmed" would sign the desktop into a stranger's account.
std::optional<QUrl> handoffChannelAddress(const QUrl& apiBase);

}  // namespace morvik::net
