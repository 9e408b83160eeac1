/*
 * Holds preferences and credentials alike in one map, awaits nothing and reports each change as
 * done.
 */
#include "memory_preference_backend.h"

namespace morvik::storage {

// Returns a copy that includes credentials, as this map does not keep them apart from the other
// values.
QCoro::Task<PreferenceMap> MemoryPreferenceBackend::load() { co_return values_; }

QCoro::Task<std::optional<PreferenceValue>> MemoryPreferenceBackend::loadCredential(QString key) {
  const auto found = values_.constFind(key);
  if (found == values_.constEnd()) co_return std::nullopt;
  co_return *found;
}

QCoro::Task<bool> MemoryPreferenceBackend::write(QString key, PreferenceValue value) {
  values_.insert(key, value);
  co_return true;
}

QCoro::Task<bool> MemoryPreferenceBackend::remove(QString key) {
  values_.remove(key);
  co_return true;
}

QCoro::Task<bool> MemoryPreferenceBackend::clear() {
  values_.clear();
  co_return true;
}

}  // namespace morvik::storage
