/*
 * Looks up a stored answer before a request goes out, stores a new one when it returns and falls
 * back on the stored one after certain failures. Each step computes account and key again from the
 * request's headers as they then are, so headers added in between change which entry is meant. The
 * store's count of clearings, noted in the request, ties the steps together.
 */
#include "custom_cache_interceptor.h"

#include "account_fingerprint.h"
#include "cache_freshness.h"
#include "cache_key.h"

namespace morvik::net {

namespace {

bool isCachedMethod(const HttpRequest& request) { return request.method == "GET" && !isNeverCached(request); }

// The failures the cache answers for: no answer at all, a 304, or a status that is no error.
bool mayAnswerFailure(const RequestException& failure) {
  if (failure.kind() == RequestFailureKind::cancel) return false;
  const int status = failure.statusCode();
  return !failure.response() || status == 304 || status < 400 || status > 599;
}

}  // namespace

bool isNeverCached(const HttpRequest& request) {
  const QString path = request.path();
  // Checked again at every step, so a request that gained a credential after onRequest() is not
  // stored or answered from the cache either.
  return carriesCredential(request) || path.contains(u"/v2/exam-computer") || path.contains(u"/employee/");
}

CustomCacheInterceptor::CustomCacheInterceptor(std::shared_ptr<ResponseCacheStore> store, NowFunction now)
    : store_(std::move(store)), now_(std::move(now)) {}

QCoro::Task<std::optional<HttpResponse>> CustomCacheInterceptor::onRequest(HttpRequest& request) {
  if (!isCachedMethod(request)) co_return std::nullopt;
  // Noted before the first wait, so that a clearing at any later moment shows as a different
  // number in onResponse() and onError().
  request.cacheClearings = store_->clearings();
  const QString account = accountFingerprint(request.headers);
  const QString key = defaultCacheKeyBuilder(request);
  const std::optional<CacheEntry> entry = co_await store_->load(account, key);
  if (!entry) co_return std::nullopt;
  if (isFresh(*entry, now_())) co_return entry->response;
  // The stale entry is not returned here; if the back-end confirms it with a 304 that comes as a
  // failure, onError() serves it.
  addValidators(*entry, request);
  co_return std::nullopt;
}

QCoro::Task<> CustomCacheInterceptor::onResponse(const HttpRequest& request, HttpResponse& response) {
  if (!isCachedMethod(request) || !isStorable(request, response)) co_return;
  // Sent before a sign-out emptied the cache: the learner it belongs to is gone.
  if (request.cacheClearings != store_->clearings()) co_return;
  const QString account = accountFingerprint(request.headers);
  CacheEntry entry = makeCacheEntry(defaultCacheKeyBuilder(request), response, now_());
  co_await store_->save(account, std::move(entry));
}

QCoro::Task<std::optional<HttpResponse>> CustomCacheInterceptor::onError(const RequestException& failure) {
  const HttpRequest& request = failure.request();
  if (!isCachedMethod(request) || !mayAnswerFailure(failure)) co_return std::nullopt;
  const QString account = accountFingerprint(request.headers);
  const QString key = defaultCacheKeyBuilder(request);
  std::optional<CacheEntry> entry = co_await store_->load(account, key);
  if (!entry) co_return std::nullopt;
  // A 304 renews the entry's headers while its body stays. After a clearing the entry is still
  // returned but not saved, as saving would put it back into the emptied store.
  if (failure.response() && request.cacheClearings == store_->clearings()) {
    updateEntryHeaders(*entry, failure.response()->headers, now_());
    co_await store_->save(account, *entry);
  }
  co_return entry->response;
}

}  // namespace morvik::net
