#pragma once
// Picture values as the back-end sends them: a full http(s) address stays as it is, a path lies
// on the image store (the .env's IMAGE_STORE_URL). Without that setting the path stays as it is
// and the picture cache resolves it against the API's address.

#include <QString>

namespace morvik {

// Empty for an empty value (no picture).
QString imageStoreAddress(const QString& value, const QString& imageStore);
// IMAGE_STORE_URL read when used.
QString imageStoreAddress(const QString& value);

}  // namespace morvik
