/*
 * Builds the parser on the first api() call, keeps it for later ones and passes its news on as the
 * changed() signal; the free functions turn values into URL path pieces.
 */
#include "api_provider_base.h"

#include "utils/networking/api_endpoint.h"
#include "utils/networking/http_client_setup.h"

#include <QUrl>

namespace morvik {

ApiProviderBase::ApiProviderBase(net::HttpClient* client, QObject* parent) : QObject(parent), client_(client) {}

ApiProviderBase::~ApiProviderBase() = default;

void ApiProviderBase::notifyListeners() { emit changed(); }

net::RestParser& ApiProviderBase::api() {
  if (!api_) {
    api_ = std::make_unique<net::RestParser>(client_ ? *client_ : net::httpClient(), net::apiEndpoint());
    api_->addListener([this] { notifyListeners(); });
  }
  return *api_;
}

// A slash in the text cannot split the path: "a/b" becomes "a%2Fb". The encoded bytes are pure
// ASCII, so fromLatin1 loses nothing.
QString pathSegment(const QString& parameter) { return QString::fromLatin1(QUrl::toPercentEncoding(parameter)); }

QString pathSegment(qint64 parameter) { return QString::number(parameter); }

}  // namespace morvik

// The catalogue's meta-object lives with it, so that the catalogue links without the store.
#include "moc_api_provider_base.cpp"
