#pragma once
// The server-state store as the place where the cached white-label schemes go at start.

#include "start_effect_services.h"

namespace morvik {

class ApiProvider;

class StoreColorSchemes : public WhiteLabelSchemeStore {
 public:
  explicit StoreColorSchemes(ApiProvider& store) : store_(store) {}

  void setWhiteLabelLightColorScheme(V2ColorScheme scheme) override;
  void setWhiteLabelDarkColorScheme(V2ColorScheme scheme) override;
  void notifyListeners() override;

 private:
  ApiProvider& store_;
};

}  // namespace morvik
