#include "api_provider.h"

#include "logbook_kilometers.h"
#include "question_calculator.h"
#include "question_image_precacher.h"

namespace morvik {

ApiProvider::ApiProvider(ApiProviderServices services, net::HttpClient* client, QObject* parent)
    : ApiProviderBase(client, parent), services_(std::move(services)) {}

ApiProvider::~ApiProvider() = default;

}  // namespace morvik
