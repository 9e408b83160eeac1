// A stand-in app library for the whole-program tests of the host: a page with one focused text
// field that reports its text and every key press it receives. Like the real app, it shows the
// window through the window-frame kit once the window is ready ("exam" argument: maximised).

#include "app_entry.h"
#include "window_frame_api.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <dlfcn.h>

#include <cstdio>

namespace {

constexpr char kPage[] = R"(
import QtQuick
Rectangle {
    anchors.fill: parent
    color: "#3060a0"
    Rectangle { width: parent.width / 2; height: parent.height; color: "white" }
    TextInput {
        objectName: "field"
        anchors.centerIn: parent
        width: 400
        font.pixelSize: 32
        color: "white"
        focus: true
        Keys.onPressed: (event) => console.info("key: " + event.key)
        onTextChanged: console.info("text: " + text)
    }
}
)";

WindowFrameFunctions* frameApi() {
  return static_cast<WindowFrameFunctions*>(dlsym(dlopen(nullptr, RTLD_NOW), "WindowFrameApi"));
}

}  // namespace

extern "C" Q_DECL_EXPORT int morvik_app_main(AppEntryContext* context) {
  QQmlComponent component(context->engine);
  component.setData(kPage, QUrl(QStringLiteral("qrc:/probe/Page.qml")));
  auto* root = qobject_cast<QQuickItem*>(component.create());
  if (!root) {
    std::fprintf(stderr, "probe: %s\n", qPrintable(component.errorString()));
    return 1;
  }
  root->setParentItem(context->window->contentItem());

  WindowFrameFunctions* api = frameApi();
  if (!api) {
    std::fprintf(stderr, "probe: no WindowFrameApi in the executable\n");
    return 1;
  }
  static bool maximise = context->arguments.contains(QStringLiteral("exam"));
  api->whenReady(
      [](void* data) {
        auto* frame = static_cast<WindowFrameFunctions*>(data);
        frame->setMinimumSize(400, 350);
        frame->setSize(1280, 720);
        frame->center();
        if (maximise) frame->maximize();
        frame->show();
      },
      api);
  return 0;
}
