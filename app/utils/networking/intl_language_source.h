#pragma once
// The language of the localisation, which the start-up initialises before any request.

#include "language_source.h"

namespace morvik::net {

class IntlLanguageSource : public LanguageSource {
 public:
  // Throws std::logic_error while the localisation is not initialised.
  QString languageCode() const override;
};

}  // namespace morvik::net
