#pragma once
// Opening an outside link: a link without "tel:", "mailto:", "http://" or "https://" (as
// written, case-sensitive) is taken as a web address; a failure is logged and gives the text
// the caller shows.

#include "url_launcher.h"

#include <QString>

#include <optional>

namespace morvik {

QString externalLinkOf(const QString& link);

struct ExternalLaunch {
  bool asked = false;               // the system was asked to open it
  std::optional<QString> failure;   // the message to show when it could not
};

ExternalLaunch launchExternalUrl(const std::optional<QString>& link, UrlLauncher& launcher = urlLauncher());

}  // namespace morvik
