/*
 * Completes a link to a full address, checks it and hands it to the launcher, reporting the result
 * as a value the caller can show.
 */
#include "external_url.h"

#include "intl_localizations.h"

#include <QLoggingCategory>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcLaunch, "morvik.launch", QtInfoMsg)

}  // namespace

QString externalLinkOf(const QString& link) {
  for (const char* scheme : {"tel:", "mailto:", "http://", "https://"})
    if (link.startsWith(QLatin1String(scheme))) return link;
  return QStringLiteral("https://") + link;
}

// A missing or invalid link gives asked = false and no message; only a refusal by the launcher
// fills in failure.
ExternalLaunch launchExternalUrl(const std::optional<QString>& link, UrlLauncher& launcher) {
  if (!link) return {};
  const QString target = externalLinkOf(*link);
  // StrictMode makes malformed addresses invalid instead of letting QUrl repair them.
  const QUrl url(target, QUrl::StrictMode);
  if (!url.isValid()) {
    qCDebug(lcLaunch) << "Not a link:" << target;
    return {};
  }
  if (launcher.openUrl(url)) return {.asked = true, .failure = std::nullopt};
  qCDebug(lcLaunch).noquote() << "Could not launch " + target;
  return {.asked = true,
          .failure = IntlLocalizations::i18n(QStringLiteral("Konnte {target} nicht öffnen."), {{QStringLiteral("target"), target}})};
}

}  // namespace morvik
