/*
 * Walks the fixed name list, creates one object per name and hands it to the registry. A name
 * without a service of its own gets a plain object marked with a "stub" property, so a lookup by
 * name still finds something.
 */
#include "plugin_registrar.h"

#include "plugins/app_links_plugin.h"
#include "plugins/window_frame_plugin.h"

#include <QVariant>

void PluginRegistry::add(const QString& registrarName, QObject* service) {
  service->setObjectName(registrarName);
  // The parent link lets findChild reach the service and deletes it together with the registry.
  service->setParent(this);
  names_.append(registrarName);
}

namespace {

// A plugin whose service is not built yet: registered in its place so that the order holds.
QObject* stubPlugin() {
  auto* service = new QObject;
  service->setProperty("stub", QVariant(true));
  return service;
}

QObject* createPlugin(std::string_view name, const QStringList& launchArguments) {
  if (name == "AppLinksPlugin") return new AppLinksPlugin(launchArguments);
  if (name == "BorderlessFramePlugin") return new WindowFramePlugin;
  return stubPlugin();
}

}  // namespace

void RegisterAllPlugins(PluginRegistry& registry, const QStringList& launchArguments) {
  for (std::string_view name : host::kPluginRegistrarNames) {
    registry.add(QString::fromLatin1(name.data(), qsizetype(name.size())), createPlugin(name, launchArguments));
  }
}

#include "moc_plugin_registrar.cpp"
