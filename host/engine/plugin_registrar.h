#pragma once
// The plugins the host registers on the engine, in their fixed order (the alphabetical order of
// their registrar names). Each plugin is a service object owned by the engine's registry.

#include "plugin_names.h"

#include <QObject>
#include <QStringList>

class PluginRegistry : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Takes ownership; the registrar name becomes the service's object name.
  void add(const QString& registrarName, QObject* service);
  QStringList registrarNames() const { return names_; }

 private:
  QStringList names_;
};

// Registers the seventeen plugins in order; the launch arguments reach the app-links plugin.
void RegisterAllPlugins(PluginRegistry& registry, const QStringList& launchArguments);
