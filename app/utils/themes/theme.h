#pragma once
// The current look as one QML singleton: colour roles, text styles, and the settings of the
// shared controls. C++ applies a built theme; QML binds to the properties.

#include "app_theme.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariantMap>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class Theme : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(bool dark READ dark NOTIFY changed)
  Q_PROPERTY(bool isLightMode READ isLightMode NOTIFY changed)
  Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY changed)
  Q_PROPERTY(QVariantMap colors READ colors NOTIFY changed)
  Q_PROPERTY(QVariantMap text READ text NOTIFY changed)
  Q_PROPERTY(QVariantMap highlightStyle READ highlightStyle NOTIFY changed)
  Q_PROPERTY(QVariantMap regularStyle READ regularStyle NOTIFY changed)
  Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY changed)
  Q_PROPERTY(QColor secondaryHeaderColor READ secondaryHeaderColor NOTIFY changed)
  Q_PROPERTY(QColor scaffoldBackgroundColor READ scaffoldBackgroundColor NOTIFY changed)
  Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)
  Q_PROPERTY(QVariantMap card READ card NOTIFY changed)
  Q_PROPERTY(QVariantMap navigationBar READ navigationBar NOTIFY changed)
  Q_PROPERTY(QVariantMap filledButton READ filledButton NOTIFY changed)
  Q_PROPERTY(QVariantMap textButton READ textButton NOTIFY changed)
  Q_PROPERTY(QVariantMap outlinedButton READ outlinedButton NOTIFY changed)
  Q_PROPERTY(QVariantMap chip READ chip NOTIFY changed)
  Q_PROPERTY(QVariantMap inputDecoration READ inputDecoration NOTIFY changed)
  Q_PROPERTY(QVariantMap listTile READ listTile NOTIFY changed)
  Q_PROPERTY(QVariantMap appBar READ appBar NOTIFY changed)
  Q_PROPERTY(QVariantMap dialogTitle READ dialogTitle NOTIFY changed)
  Q_PROPERTY(QString pageTransition READ pageTransition NOTIFY changed)
  Q_PROPERTY(qreal roundedRectangleRadius READ roundedRectangleRadius CONSTANT)

 public:
  static Theme* instance();
  static Theme* create(QQmlEngine*, QJSEngine*);

  void apply(const AppTheme& theme);
  const AppTheme& current() const { return theme_; }

  bool dark() const { return theme_.colorScheme.brightness == Brightness::dark; }
  bool isLightMode() const { return !dark(); }
  QString fontFamily() const { return theme_.fontFamily; }
  QVariantMap colors() const { return colors_; }
  QVariantMap text() const { return text_; }
  QVariantMap highlightStyle() const { return text_.value(QStringLiteral("titleSmall")).toMap(); }
  QVariantMap regularStyle() const { return text_.value(QStringLiteral("bodyMedium")).toMap(); }
  QColor primaryColor() const;
  QColor secondaryHeaderColor() const;
  QColor scaffoldBackgroundColor() const;
  QColor iconColor() const;  // invalid: the control's default
  QVariantMap card() const;
  QVariantMap navigationBar() const;
  QVariantMap filledButton() const;
  QVariantMap textButton() const;
  QVariantMap outlinedButton() const;
  QVariantMap chip() const;
  QVariantMap inputDecoration() const;
  QVariantMap listTile() const;
  QVariantMap appBar() const;
  QVariantMap dialogTitle() const;
  QString pageTransition() const { return QStringLiteral("zoom"); }
  qreal roundedRectangleRadius() const { return 16; }

 signals:
  void changed();

 private:
  explicit Theme(QObject* parent = nullptr);
  QVariantMap style(const TextStyle& style) const;

  AppTheme theme_;
  QVariantMap colors_;
  QVariantMap text_;
};

}  // namespace morvik
