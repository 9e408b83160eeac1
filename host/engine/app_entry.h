#pragma once
// The contract between the host and the app library: the host loads data/app.so, resolves
// kAppEntrySymbol and calls it once with the engine, the window and the launch arguments.
// The library fills the window's content item with its root view, at once or when its start-up
// has finished; the host shows the window once the view is there.

#include <QStringList>

class QObject;
class QQmlEngine;
class QQuickWindow;

struct AppEntryContext {
  QQmlEngine* engine = nullptr;
  QQuickWindow* window = nullptr;
  QStringList arguments;  // without the program path
  // The registered plugins, registered before the entry routine runs: one child object per
  // plugin, named by its registrar name (for example "AppLinksPlugin"), reached with
  // plugins->findChild<QObject*>(name) and used through its signals, slots and properties.
  QObject* plugins = nullptr;
};

// Returns 0 on success; anything else makes the host end with exit code 1.
using AppEntryFunction = int (*)(AppEntryContext* context);

inline constexpr char kAppEntrySymbol[] = "morvik_app_main";
