#pragma once
// The process's store as QML sees it: the singleton ApiProvider, whose changed() tells the
// views to read again.

#include "api_provider.h"

#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

namespace morvik {

struct ApiProviderForeign {
  Q_GADGET
  QML_FOREIGN(morvik::ApiProvider)
  QML_NAMED_ELEMENT(ApiProvider)
  QML_SINGLETON

 public:
  static ApiProvider* create(QQmlEngine*, QJSEngine*);
};

}  // namespace morvik
