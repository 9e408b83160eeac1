#pragma once
// The current application language as the localisation keeps it ("de", "en", "hr" or "sl").

#include <QString>

namespace morvik::net {

class LanguageSource {
 public:
  virtual ~LanguageSource() = default;
  virtual QString languageCode() const = 0;
};

}  // namespace morvik::net
