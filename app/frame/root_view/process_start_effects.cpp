#include "process_start_effects.h"

#include "preference_color_schemes.h"
#include "provider/api/api_provider.h"
#include "qt_start_timer.h"
#include "store_color_schemes.h"
#include "utils/networking/offline_services.h"

namespace morvik {

namespace {

class ProcessOfflineQueue : public OfflineQueue {
 public:
  QCoro::Task<> flushOfflineQueue() override { return net::flushOfflineQueue(); }
};

}  // namespace

StartEffectServices processStartEffectServices() {
  return {net::processConnectivity(),
          std::make_shared<ProcessOfflineQueue>(),
          std::make_shared<PreferenceColorSchemes>(),
          std::make_shared<StoreColorSchemes>(ApiProvider::instance()),
          nullptr,
          std::make_shared<QtStartTimer>()};
}

}  // namespace morvik
