/*
 * Hands out one notifier for the process, created on first use.
 */
#include "foreground_provider.h"

namespace morvik {

ForegroundProvider& foregroundProvider() {
  static auto* provider = new ForegroundProvider;
  return *provider;
}

}  // namespace morvik

#include "moc_foreground_provider.cpp"
