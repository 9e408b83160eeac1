#pragma once
// One setting of the process's Env while the object lives, then none: a release build reads its
// settings from the asset alone, so a test hands them over here rather than by the environment.

#include "utils/config/env.h"

namespace morvik::test {

class ScopedSetting {
 public:
  ScopedSetting(QString key, QString value) : key_(std::move(key)) { Env::instance().setValue(key_, value); }
  ~ScopedSetting() { Env::instance().setValue(key_, std::nullopt); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  QString key_;
};

}  // namespace morvik::test
