#pragma once
// What the root view needs in QML: the window's size classes, the theme mode, the start
// effects and the confetti controllers.

#include "confetti_controller.h"
#include "nuvra_app_start_effects.h"
#include "responsive_size.h"

#include <QtQml/qqml.h>
#include <QObject>

namespace morvik {

// The responsive-size information the root view records on every layout.
class ResponsiveSize : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double width READ width NOTIFY changed)
  Q_PROPERTY(double height READ height NOTIFY changed)
  Q_PROPERTY(QString orientation READ orientation NOTIFY changed)  // "portrait", "landscape"
  Q_PROPERTY(QString deviceClass READ deviceClass NOTIFY changed)  // "phone", "tablet"

 public:
  explicit ResponsiveSize(QObject* parent) : QObject(parent) {}
  static ResponsiveSize* create(QQmlEngine*, QJSEngine*);

  double width() const { return info_.width; }
  double height() const { return info_.height; }
  QString orientation() const;
  QString deviceClass() const;
  Q_INVOKABLE void update(double width, double height);

 signals:
  void changed();

 private:
  ResponsiveSizeInfo info_;
};

class RootView : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit RootView(QObject* parent) : QObject(parent) {}
  static RootView* create(QQmlEngine*, QJSEngine*);

  // The entry routine hands over the services before the root view is shown.
  static void setStartEffectServices(StartEffectServices services);

  // Once per process, after the root view's first build, and once its first frame is drawn.
  Q_INVOKABLE void runStartEffects();
  Q_INVOKABLE void runStartEffectsAfterFirstFrame();
};

struct ConfettiControllerForeign {
  Q_GADGET
  QML_FOREIGN(morvik::ConfettiController)
  QML_NAMED_ELEMENT(ConfettiController)
  QML_UNCREATABLE("the two controllers are the Confetti singleton's")
};

class Confetti : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(morvik::ConfettiController* left READ left CONSTANT)
  Q_PROPERTY(morvik::ConfettiController* right READ right CONSTANT)

 public:
  explicit Confetti(QObject* parent) : QObject(parent) {}
  static Confetti* create(QQmlEngine*, QJSEngine*);

  ConfettiController* left() const { return &confettiControllerLeft(); }
  ConfettiController* right() const { return &confettiControllerRight(); }
  Q_INVOKABLE void playConfetti() { morvik::playConfetti(); }
};

}  // namespace morvik
