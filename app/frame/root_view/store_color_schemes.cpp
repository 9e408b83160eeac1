/*
 * Passes both schemes and the notification straight to the referenced store, which is not owned
 * and must outlive this adapter.
 */
#include "store_color_schemes.h"

#include "provider/api/api_provider.h"

namespace morvik {

void StoreColorSchemes::setWhiteLabelLightColorScheme(V2ColorScheme scheme) {
  store_.setWhiteLabelLightColorScheme(std::move(scheme));
}

void StoreColorSchemes::setWhiteLabelDarkColorScheme(V2ColorScheme scheme) {
  store_.setWhiteLabelDarkColorScheme(std::move(scheme));
}

void StoreColorSchemes::notifyListeners() { store_.notifyListeners(); }

}  // namespace morvik
