#include "process_start_effects.h"

#include "help_article_links.h"
#include "help_notifier.h"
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
  // The settings' address answers without a sign-in and changes nothing.
  QCoro::Task<> probeBackend() override { co_await ApiProvider::instance().getAppSettings(); }
};

// The process's help; once it can load, help links of the Markdown view find its articles.
class ProcessHelpLoader : public HelpLoader {
 public:
  ProcessHelpLoader() { linkHelpArticles(); }
  QCoro::Task<> loadConfig(QString language) override { return HelpNotifier::instance().loadConfig(std::move(language)); }
};

}  // namespace

StartEffectServices processStartEffectServices() {
  return {net::processConnectivity(),
          std::make_shared<ProcessOfflineQueue>(),
          std::make_shared<PreferenceColorSchemes>(),
          std::make_shared<StoreColorSchemes>(ApiProvider::instance()),
          std::make_shared<ProcessHelpLoader>(),
          std::make_shared<QtStartTimer>(),
          net::processOfflineStatus()};
}

}  // namespace morvik
