#pragma once
// Which video addresses the player opens, and the network protocols its demuxer may use for
// each: https from anywhere, http only from this computer (the sample back-end), and local
// files. Every other scheme (mpv's own, ftp, data, ...) is refused.

#include <QByteArray>
#include <QUrl>

#include <optional>

namespace morvik {

// The demuxer's protocol whitelist for the address; none when it is not played.
std::optional<QByteArray> videoProtocols(const QUrl& source);

}  // namespace morvik
