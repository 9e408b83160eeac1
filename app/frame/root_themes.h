#pragma once
// Applies the root view's look to Theme: builds the light or the dark theme from the store's
// white label and the learner's choices when the theme mode first asks for it (again only when a
// key changed), shows it, and fades from the old look to the new one. While a shown page forces a
// look, the whole window shows it in the plain themes: the white label as the learner allows, no
// font or OLED choice.

#include "root_theme_mode.h"
#include "utils/themes/app_theme.h"

#include <QtQml/qqml.h>
#include <QObject>

namespace morvik {

class ApiProvider;

class RootThemes : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString themeMode READ themeMode NOTIFY changed)  // "system", "light", "dark"

 public:
  explicit RootThemes(ApiProvider& store, QObject* parent = nullptr);
  static RootThemes* create(QQmlEngine*, QJSEngine*);

  QString themeMode() const;
  // Builds and applies the themes for the current store, choices, exam flag and desktop look.
  Q_INVOKABLE void refresh();

 signals:
  void changed();

 protected:
  // The "system" mode follows the desktop's light or dark look while the program runs.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each look is built when it is first shown: most starts never show the dark one.
  struct Themes {
    std::optional<AppTheme> light;
    std::optional<AppTheme> dark;
  };
  struct Shown {
    RootThemeKeys keys;
    bool dark = false;
    bool forced = false;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  RootThemeKeys currentKeys() const;
  const AppTheme& chosenTheme(const RootThemeKeys& keys, AppThemeMode choice, bool dark);
  const AppTheme& forcedTheme(const RootThemeKeys& keys, bool dark);

  ApiProvider& store_;
  KeyedThemes<Themes> themes_;
  KeyedThemes<Themes> forcedThemes_;
  RootThemeMode mode_ = RootThemeMode::system;
  std::optional<Shown> shown_;
};

}  // namespace morvik
