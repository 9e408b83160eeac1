#pragma once
// The contract between the host and the app library: the host loads data/app.so, resolves
// kAppEntrySymbol and calls it once with the engine, the window and the launch arguments.
// The library fills the window's content item with its root view.

#include <QStringList>

class QQmlEngine;
class QQuickWindow;

struct AppEntryContext {
  QQmlEngine* engine = nullptr;
  QQuickWindow* window = nullptr;
  QStringList arguments;  // without the program path
};

// Returns 0 on success; anything else makes the host end with exit code 1.
using AppEntryFunction = int (*)(AppEntryContext* context);

inline constexpr char kAppEntrySymbol[] = "morvik_app_main";
