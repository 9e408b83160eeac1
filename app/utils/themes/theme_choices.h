#pragma once
// The learner's theme and layout choices for QML: the current values and setters. A setter
// that can't store its value leaves it unchanged and reports storeFailed.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class ThemeChoices : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(int themeMode READ themeMode NOTIFY changed)
  Q_PROPERTY(QStringList themeModeLabels READ themeModeLabels NOTIFY changed)
  Q_PROPERTY(int font READ font NOTIFY changed)
  Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY changed)
  Q_PROPERTY(bool useWhitelabel READ useWhitelabel NOTIFY changed)
  Q_PROPERTY(int desktopLayoutOption READ desktopLayoutOption NOTIFY changed)

 public:
  static ThemeChoices* create(QQmlEngine*, QJSEngine*);

  int themeMode() const;
  QStringList themeModeLabels() const;
  int font() const;
  QString fontFamily() const;
  bool useWhitelabel() const;
  int desktopLayoutOption() const;

  Q_INVOKABLE void setThemeMode(int mode);
  Q_INVOKABLE void setFont(int font);
  Q_INVOKABLE void setUseWhitelabel(bool use);
  Q_INVOKABLE void setDesktopLayoutOption(int option);

 signals:
  void changed();
  void storeFailed(const QString& message);

 private:
  explicit ThemeChoices(QObject* parent = nullptr);
};

}  // namespace morvik
