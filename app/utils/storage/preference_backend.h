#pragma once
// Where the preference store keeps its values: the user's persistent store, or memory only.

#include "preference_value.h"

#include <QCoroTask>

#include <optional>

namespace morvik::storage {

class PreferenceBackend {
 public:
  virtual ~PreferenceBackend() = default;

  // Every value held, except credentials kept apart, which are read one at a time.
  virtual QCoro::Task<PreferenceMap> load() = 0;
  // Throws when the credential cannot be read.
  virtual QCoro::Task<std::optional<PreferenceValue>> loadCredential(QString key) = 0;
  // The results say whether the change reached the store.
  virtual QCoro::Task<bool> write(QString key, PreferenceValue value) = 0;
  virtual QCoro::Task<bool> remove(QString key) = 0;
  virtual QCoro::Task<bool> clear() = 0;
};

}  // namespace morvik::storage
