#pragma once
// The current look as one QML singleton: colour roles, text styles, and the settings of the
// shared controls. C++ applies a built theme; QML binds to the properties.

#include "app_theme.h"
#include "theme_parts.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

#include <chrono>

class QVariantAnimation;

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
  Q_PROPERTY(morvik::ThemeColors* colors READ colors CONSTANT)
  Q_PROPERTY(morvik::ThemeTextTheme* text READ text CONSTANT)
  // titleSmall in the primary colour, and bodyMedium.
  Q_PROPERTY(morvik::ThemeTextStyle* highlightStyle READ highlightStyle CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* regularStyle READ regularStyle CONSTANT)

  Q_PROPERTY(QColor primaryColor MEMBER primaryColor_ NOTIFY changed)
  // Text and icons in the primary's hue on the page and on cards (the primary where it reads).
  Q_PROPERTY(QColor primaryForeground MEMBER primaryForeground_ NOTIFY changed)
  Q_PROPERTY(QColor waveForeground MEMBER waveForeground_ NOTIFY changed)
  Q_PROPERTY(QColor waveTrack MEMBER waveTrack_ NOTIFY changed)
  Q_PROPERTY(QColor secondaryHeaderColor MEMBER secondaryHeaderColor_ NOTIFY changed)
  Q_PROPERTY(QColor scaffoldBackgroundColor MEMBER scaffoldBackgroundColor_ NOTIFY changed)
  // Colours that are invalid leave the control's default.
  Q_PROPERTY(QColor iconColor MEMBER iconColor_ NOTIFY changed)
  Q_PROPERTY(QColor cardColor MEMBER cardColor_ NOTIFY changed)
  Q_PROPERTY(qreal cardElevation MEMBER cardElevation_ NOTIFY changed)
  Q_PROPERTY(QColor navigationBarBackground MEMBER navigationBarBackground_ NOTIFY changed)
  Q_PROPERTY(QColor filledButtonBackground MEMBER filledButtonBackground_ NOTIFY changed)
  Q_PROPERTY(QColor filledButtonForeground MEMBER filledButtonForeground_ NOTIFY changed)
  Q_PROPERTY(QColor textButtonForeground MEMBER textButtonForeground_ NOTIFY changed)
  Q_PROPERTY(QColor outlinedButtonForeground MEMBER outlinedButtonForeground_ NOTIFY changed)
  Q_PROPERTY(QColor outlinedButtonOutline MEMBER outlinedButtonOutline_ NOTIFY changed)
  Q_PROPERTY(qreal outlinedButtonOutlineWidth MEMBER outlinedButtonOutlineWidth_ NOTIFY changed)
  Q_PROPERTY(QColor chipCheckmarkColor MEMBER chipCheckmarkColor_ NOTIFY changed)
  Q_PROPERTY(bool inputFilled MEMBER inputFilled_ NOTIFY changed)
  Q_PROPERTY(QColor inputFillColor MEMBER inputFillColor_ NOTIFY changed)
  Q_PROPERTY(QColor inputHintColor MEMBER inputHintColor_ NOTIFY changed)
  Q_PROPERTY(qreal inputBorderRadius MEMBER inputBorderRadius_ NOTIFY changed)
  Q_PROPERTY(bool inputDense MEMBER inputDense_ NOTIFY changed)
  Q_PROPERTY(qreal listTileHorizontalPadding MEMBER listTileHorizontalPadding_ NOTIFY changed)
  Q_PROPERTY(qreal listTileVerticalPadding MEMBER listTileVerticalPadding_ NOTIFY changed)
  Q_PROPERTY(QColor appBarBackground MEMBER appBarBackground_ NOTIFY changed)
  Q_PROPERTY(QColor appBarIconColor MEMBER appBarIconColor_ NOTIFY changed)
  Q_PROPERTY(bool appBarCenterTitle MEMBER appBarCenterTitle_ NOTIFY changed)
  Q_PROPERTY(morvik::ThemeTextStyle* appBarTitle READ appBarTitle CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* dialogTitle READ dialogTitle CONSTANT)
  Q_PROPERTY(QString pageTransition READ pageTransition CONSTANT)
  Q_PROPERTY(qreal roundedRectangleRadius READ roundedRectangleRadius CONSTANT)

 public:
  static Theme* instance();
  static Theme* create(QQmlEngine*, QJSEngine*);

  // Shows the theme at once.
  void apply(const AppTheme& theme);
  // Fades the colours from what is shown to the theme over the transition; fonts, sizes and
  // the brightness change at once.
  void transitionTo(const AppTheme& theme);
  static constexpr std::chrono::milliseconds transitionDuration{200};
  // The theme applied last (the end of a running transition).
  const AppTheme& current() const { return target_; }

  bool dark() const { return target_.colorScheme.brightness == Brightness::dark; }
  bool isLightMode() const { return !dark(); }
  QString fontFamily() const { return theme_.fontFamily; }
  ThemeColors* colors() const { return colors_; }
  ThemeTextTheme* text() const { return text_; }
  ThemeTextStyle* highlightStyle() const { return text_->titleSmall(); }
  ThemeTextStyle* regularStyle() const { return text_->bodyMedium(); }
  ThemeTextStyle* appBarTitle() const { return appBarTitle_; }
  ThemeTextStyle* dialogTitle() const { return dialogTitle_; }
  QString pageTransition() const { return QStringLiteral("zoom"); }

  // The look's text colour (its onSurface or its surface) that reads better on a coloured
  // surface of no role, such as a topic's or a grade's own colour.
  Q_INVOKABLE QColor textOn(const QColor& background) const;
  qreal roundedRectangleRadius() const { return 16; }

 signals:
  void changed();

 private:
  explicit Theme(QObject* parent = nullptr);
  void show(const AppTheme& theme);

  AppTheme theme_;  // what is shown
  AppTheme target_;
  AppTheme transitionStart_;
  ThemeColors* colors_;
  ThemeTextTheme* text_;
  ThemeTextStyle* appBarTitle_;
  ThemeTextStyle* dialogTitle_;
  QVariantAnimation* transition_;
  QColor primaryColor_, primaryForeground_, secondaryHeaderColor_, scaffoldBackgroundColor_, iconColor_, cardColor_;
  qreal cardElevation_ = 0;
  QColor navigationBarBackground_, filledButtonBackground_, filledButtonForeground_, textButtonForeground_;
  QColor outlinedButtonForeground_, outlinedButtonOutline_;
  QColor waveForeground_, waveTrack_;
  qreal outlinedButtonOutlineWidth_ = 1;
  QColor chipCheckmarkColor_;
  bool inputFilled_ = false;
  QColor inputFillColor_, inputHintColor_;
  qreal inputBorderRadius_ = 8;
  bool inputDense_ = false;
  qreal listTileHorizontalPadding_ = 24, listTileVerticalPadding_ = 0;
  QColor appBarBackground_, appBarIconColor_;
  bool appBarCenterTitle_ = true;
};

}  // namespace morvik
