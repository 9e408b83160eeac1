#include "api_provider_qml.h"

#include <QJSEngine>

namespace morvik {

ApiProvider* ApiProviderForeign::create(QQmlEngine*, QJSEngine*) {
  ApiProvider& store = ApiProvider::instance();
  QJSEngine::setObjectOwnership(&store, QJSEngine::CppOwnership);
  return &store;
}

}  // namespace morvik
