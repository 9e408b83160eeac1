#pragma once
// Applies the root view's look to Theme: builds the light and dark themes from the learner's
// choices (again only when a key changed) and shows the one the theme mode asks for.

#include "root_theme_mode.h"
#include "utils/themes/app_theme.h"

#include <QtQml/qqml.h>
#include <QObject>

namespace morvik {

class RootThemes : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString themeMode READ themeMode NOTIFY changed)  // "system", "light", "dark"

 public:
  explicit RootThemes(QObject* parent = nullptr);
  static RootThemes* create(QQmlEngine*, QJSEngine*);

  QString themeMode() const;
  // Builds and applies the themes for the current choices and exam flag.
  Q_INVOKABLE void refresh();

 signals:
  void changed();

 private:
  struct Themes {
    AppTheme light;
    AppTheme dark;
  };
  KeyedThemes<Themes> themes_;
  RootThemeMode mode_ = RootThemeMode::system;
};

}  // namespace morvik
