/*
 * Passes window commands from QML to the host's function table, which is looked up once, at
 * construction. The table and its entries may each be null, so a call checks both before it goes
 * through.
 */
#include "window_frame.h"

#include "utils/startup/window_frame_kit.h"
#include "window_frame_api.h"

#include <QLoggingCategory>

namespace morvik {
namespace {

Q_LOGGING_CATEGORY(lcWindowFrame, "morvik.widgets.windowframe")

WindowFrameFunctions* lookUpHostTable() {
  WindowFrameFunctions* table = hostWindowFrameApi();
  if (table == nullptr) qCDebug(lcWindowFrame) << "no window-frame kit in this program";
  return table;
}

}  // namespace

// The result is kept for the object's whole life, null included, which is why available can be a
// constant property.
WindowFrame::WindowFrame(QObject* parent) : WindowFrame(lookUpHostTable(), parent) {}

WindowFrame::WindowFrame(WindowFrameFunctions* functions, QObject* parent) : QObject(parent), functions_(functions) {}

// With no table or no entry the window counts as not maximized.
bool WindowFrame::isMaximized() const { return functions_ && functions_->isMaximized && functions_->isMaximized(); }

void WindowFrame::minimize() {
  if (functions_ && functions_->minimize) functions_->minimize();
}

void WindowFrame::maximize() {
  if (functions_ && functions_->maximize) functions_->maximize();
}

void WindowFrame::restore() {
  if (functions_ && functions_->restore) functions_->restore();
}

void WindowFrame::close() {
  if (functions_ && functions_->close) functions_->close();
}

void WindowFrame::startDrag() {
  if (functions_ && functions_->startDrag) functions_->startDrag();
}

}  // namespace morvik

#include "moc_window_frame.cpp"
