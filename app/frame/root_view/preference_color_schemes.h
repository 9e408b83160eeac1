#pragma once
// The cached white-label colour schemes, read from the preference store.

#include "start_effect_services.h"

namespace morvik {

class PreferenceColorSchemes : public CachedColorSchemes {
 public:
  QCoro::Task<std::optional<QString>> light() override;
  QCoro::Task<std::optional<QString>> dark() override;
};

}  // namespace morvik
