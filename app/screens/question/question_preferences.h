#pragma once
// The question screen's preferences for QML: the values, the setters of the setting cards and
// the slider labels. A setter that can't store its value leaves it unchanged and reports
// storeFailed.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class QuestionPreferences : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(double fontScale READ fontScale NOTIFY changed)
  Q_PROPERTY(bool readingAloud READ readingAloud NOTIFY changed)
  Q_PROPERTY(double readingSpeed READ readingSpeed NOTIFY changed)
  Q_PROPERTY(bool symbols READ symbols NOTIFY changed)
  Q_PROPERTY(bool focusMode READ focusMode NOTIFY changed)
  Q_PROPERTY(bool animations READ animations NOTIFY changed)

 public:
  static QuestionPreferences* create(QQmlEngine*, QJSEngine*);

  double fontScale() const;
  bool readingAloud() const;
  double readingSpeed() const;
  bool symbols() const;
  bool focusMode() const;
  bool animations() const;

  Q_INVOKABLE void setFontScale(double value);
  Q_INVOKABLE void setReadingAloud(bool value);
  Q_INVOKABLE void setReadingSpeed(double value);
  Q_INVOKABLE void setSymbols(bool value);
  Q_INVOKABLE void setAnimations(bool value);
  Q_INVOKABLE QString fontScaleLabel(double value) const;
  Q_INVOKABLE QString readingSpeedLabel(double value) const;

 signals:
  void changed();
  void storeFailed(const QString& message);

 private:
  explicit QuestionPreferences(QObject* parent = nullptr);
};

}  // namespace morvik
