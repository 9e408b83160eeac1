#include "image_store.h"

#include "env.h"

namespace morvik {

QString imageStoreAddress(const QString& value, const QString& imageStore) {
  if (value.isEmpty() || imageStore.isEmpty()) return value;
  if (value.startsWith(u"https://", Qt::CaseInsensitive) || value.startsWith(u"http://", Qt::CaseInsensitive))
    return value;
  return imageStore + u'/' + value;
}

QString imageStoreAddress(const QString& value) { return imageStoreAddress(value, Env::instance().imageStoreUrl()); }

}  // namespace morvik
