#pragma once
// A store that lives only as long as the process: public learning stations keep nothing.

#include "preference_backend.h"

namespace morvik::storage {

class MemoryPreferenceBackend : public PreferenceBackend {
 public:
  QCoro::Task<PreferenceMap> load() override;
  QCoro::Task<std::optional<PreferenceValue>> loadCredential(QString key) override;
  QCoro::Task<bool> write(QString key, PreferenceValue value) override;
  QCoro::Task<bool> remove(QString key) override;
  QCoro::Task<bool> clear() override;

 private:
  PreferenceMap values_;
};

}  // namespace morvik::storage
