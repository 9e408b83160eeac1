/*
 * Takes pictures of the signature views in every look, some after drawing a signature with
 * synthetic mouse events. A table of states says for each one whether pads are reported and
 * whether strokes are drawn; the QML page receives the state's name through show and, after the
 * strokes, through drawn. The result counts failed drawings and failed shots, so one state can add
 * two.
 */
#include "signatures_gallery.h"

#include "fake_backend.h"
#include "gallery_shots.h"
#include "gallery_signature_pad.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <cmath>

namespace {

// The event goes to the window itself, whose local coordinates are the scene's, so one position
// serves as both. The buttons argument is what is still held after the event, hence NoButton for a
// release.
void sendMouse(QQuickWindow* window, QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
  QMouseEvent event(type, position, position, window->mapToGlobal(position), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(window, &event);
}

// Two strokes across the drawing screen's canvas, by mouse as a hand would draw them.
bool drawSignature(QQuickWindow* window) {
  auto* canvas = window->contentItem()->findChild<QQuickItem*>(QStringLiteral("signatureCanvas"));
  if (!canvas) {
    qWarning("signatures gallery: no drawing canvas");
    return false;
  }
  // The canvas has its own coordinates while sendMouse wants the window's, so the points are built
  // from the canvas origin in the scene.
  const QPointF origin = canvas->mapToScene({0, 0});
  const double width = canvas->width();
  const double middle = canvas->height() / 2;
  for (const double lift : {0.0, 60.0}) {
    // Step 0 to 40 runs from 15% to 75% of the width, as a sine wave that climbs one pixel a step.
    // On a canvas 1000 wide, x goes from 150 to 750. The lift of 60 puts the second stroke above
    // the first, since y grows downwards.
    const auto at = [&](int step) {
      const double x = width * (0.15 + 0.6 * step / 40.0);
      return origin + QPointF(x, middle - lift + 40 * std::sin(step / 3.0) - step);
    };
    sendMouse(window, QEvent::MouseButtonPress, at(0), Qt::LeftButton);
    for (int step = 1; step <= 40; ++step) sendMouse(window, QEvent::MouseMove, at(step), Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, at(40), Qt::NoButton);
  }
  return true;
}

}  // namespace

int shootSignaturesGallery(QQmlApplicationEngine& engine, const QDir& out) {
  gallery::signaturePad();
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;

  auto* window = gallery::loadPage(
      engine, QUrl("qrc:/gallery/SignaturesGallery.qml"),
      {{"signatureUrl", backend.baseUrl().resolved(QUrl(QStringLiteral("media/signature.png"))).toString()},
       {"signatureBytes", gallery::fixture("media/signature.png")}});
  if (!window) return 1;
  const struct {
    const char* name;
    bool pads;
    bool draw;
  } states[] = {{"signature_cards", false, false},        {"signature_pad", true, false},
                {"signature_screen", false, true},        {"signature_screen_legacy", false, true},
                {"signature_screen_leave", false, true}};
  int failures = 0;
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    for (const auto& [name, pads, draw] : states) {
      // Set before show and for each state, so the pads reported for signature_pad are gone again
      // for the drawing screens.
      gallery::reportPads(pads);
      const QString state = QString::fromLatin1(name);
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, state));
      if (draw) {
        // drawSignature looks up the canvas and reads its size, so the page gets time to settle
        // first.
        gallery::settle(window);
        if (!drawSignature(window)) ++failures;
        QMetaObject::invokeMethod(window, "drawn", Q_ARG(QVariant, state));
      }
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
      if (!gallery::shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      gallery::settle(window);
    }
  });
  window->close();
  gallery::reportPads(false);
  return failures;
}
