#pragma once
// The settings of the ".env" asset (one KEY=VALUE a line), read once at start-up. A variable
// of the same name in the process environment wins over the file, so tests and scripts can
// point a built program at another back-end.

#include "asset_bundle.h"

#include <QHash>
#include <QString>

#include <optional>
#include <stdexcept>

namespace morvik {

class EnvError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Env {
 public:
  // Throws EnvError when the asset is missing or empty.
  void load(const AssetBundle& assets);
  bool isLoaded() const { return loaded_; }

  // BASE_URL, else the product's public API address. Throws EnvError before load().
  QString apiEndpoint();
  // DEBUG_LICENSE; honoured in debug builds only. Throws EnvError before load().
  std::optional<QString> debugLicense();

  static Env& instance();

 private:
  std::optional<QString> value(const char* key) const;
  void requireLoaded() const;

  bool loaded_ = false;
  QHash<QString, QString> values_;
  std::optional<QString> apiEndpoint_;
  std::optional<std::optional<QString>> debugLicense_;
};

}  // namespace morvik
