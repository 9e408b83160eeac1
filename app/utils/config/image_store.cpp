/*
 * Resolves a picture value against the image store through net::absoluteUrl(); when either is
 * empty, the value comes back unchanged.
 */
#include "image_store.h"

#include "env.h"
#include "utils/networking/api_endpoint.h"

namespace morvik {

QString imageStoreAddress(const QString& value, const QString& imageStore) {
  if (value.isEmpty() || imageStore.isEmpty()) return value;
  return net::absoluteUrl(imageStore, value);
}

QString imageStoreAddress(const QString& value) { return imageStoreAddress(value, Env::instance().imageStoreUrl()); }

}  // namespace morvik
