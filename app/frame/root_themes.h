#pragma once
// Applies the root view's look to Theme: builds the light and dark themes from the store's white
// label and the learner's choices (again only when a key changed), shows the one the theme mode
// asks for, and fades from the old look to the new one. While a shown page forces a look, the
// whole window shows it in the plain themes: the white label as the learner allows, no font or
// OLED choice.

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
  struct Themes {
    AppTheme light;
    AppTheme dark;
  };
  struct Shown {
    RootThemeKeys keys;
    bool dark = false;
    bool forced = false;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  RootThemeKeys currentKeys() const;
  const Themes& chosenThemes(const RootThemeKeys& keys, AppThemeMode choice);
  const Themes& forcedThemes(const RootThemeKeys& keys);

  ApiProvider& store_;
  KeyedThemes<Themes> themes_;
  KeyedThemes<Themes> forcedThemes_;
  RootThemeMode mode_ = RootThemeMode::system;
  std::optional<Shown> shown_;
};

}  // namespace morvik
