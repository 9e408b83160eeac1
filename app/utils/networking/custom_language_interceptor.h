#pragma once
// Tells the back-end the application's current language in "accept-language".

#include "http_interceptor.h"
#include "language_source.h"

#include <memory>

namespace morvik::net {

class CustomLanguageInterceptor : public HttpInterceptor {
 public:
  explicit CustomLanguageInterceptor(std::shared_ptr<const LanguageSource> language);

  QCoro::Task<std::optional<HttpResponse>> onRequest(HttpRequest& request) override;

 private:
  std::shared_ptr<const LanguageSource> language_;
};

}  // namespace morvik::net
