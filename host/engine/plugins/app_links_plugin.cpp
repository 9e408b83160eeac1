/*
 * Keeps the first launch argument that is a link as the initial link and passes on delivered links
 * through a signal. The most recently constructed plugin is the one currentAppLinksPlugin()
 * returns.
 */
#include "app_links_plugin.h"

#include "startup/launch_link.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcAppLinks, "morvik.host.applinks", QtInfoMsg)

namespace {

// The QPointer clears itself when the plugin is destroyed, so callers then get null instead of a
// dangling pointer.
QPointer<AppLinksPlugin>& current() {
  static QPointer<AppLinksPlugin> plugin;
  return plugin;
}

// Links may carry sign-in codes in their query: only the rest is logged.
QString withoutQuery(const QString& link) {
  return QUrl(link).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

}  // namespace

AppLinksPlugin::AppLinksPlugin(const QStringList& launchArguments, QObject* parent)
    : QObject(parent), initialLink_(launchLink(launchArguments)) {
  current() = this;
}

// Returns an empty string when no argument is a link.
QString AppLinksPlugin::launchLink(const QStringList& arguments) {
  for (const QString& argument : arguments)
    if (host::isLaunchLink(std::u16string_view(reinterpret_cast<const char16_t*>(argument.utf16()), argument.size())))
      return argument;
  return {};
}

// Only the log line is shortened; the signal carries the whole link, query included.
void AppLinksPlugin::deliver(const QString& link) {
  qCInfo(lcAppLinks).noquote() << "app link received:" << withoutQuery(link);
  emit linkReceived(link);
}

AppLinksPlugin* currentAppLinksPlugin() { return current(); }

#include "moc_app_links_plugin.cpp"
