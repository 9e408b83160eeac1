#pragma once
// The REST base address. The start-up sets it from the settings file ("BASE_URL", else the
// build's own address) before anything sends a request.

#include <QString>

#include <stdexcept>

namespace morvik::net {

class NotInitializedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

void setApiEndpoint(const QString& address);
// Throws NotInitializedError until setApiEndpoint has run.
QString apiEndpoint();

// The base address and a path with exactly one "/" between them, whether the base ends in one
// and the path begins with one or not: some servers refuse a path with an empty segment.
QString joinedUrl(QStringView base, QStringView path);

// The address of a file the server names: an absolute http(s) address as it stands, otherwise
// the path joined to the base (joinedUrl). Media, pictures and downloads all go through here.
QString absoluteUrl(QStringView base, QStringView pathOrUrl);

}  // namespace morvik::net
