/*
 * Asks the language source anew for each request, so the header follows what the source returns
 * then, not a code kept from construction.
 */
#include "custom_language_interceptor.h"

namespace morvik::net {

CustomLanguageInterceptor::CustomLanguageInterceptor(std::shared_ptr<const LanguageSource> language)
    : language_(std::move(language)) {}

QCoro::Task<std::optional<HttpResponse>> CustomLanguageInterceptor::onRequest(HttpRequest& request) {
  request.headers.set("accept-language", language_->languageCode().toUtf8());
  co_return std::nullopt;
}

}  // namespace morvik::net
