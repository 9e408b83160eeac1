#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The language state as QML sees it. `language` is announced on every language change (also a
// repeated one), so bindings that read it through Intl.tr() are re-evaluated like qsTr() texts.
class IntlState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)

 public:
  explicit IntlState(QObject* parent = nullptr);

  QString language() const;

  // A language-only locale when `countryCode` is empty; an unsupported one selects German.
  Q_INVOKABLE void setLocale(const QString& languageCode, const QString& countryCode = {});
  Q_INVOKABLE QString i18n(const QString& text, const QVariantMap& params = {}) const;
  Q_INVOKABLE QString i18nPlural(const QString& text, int count, const QVariantMap& params = {}) const;

 signals:
  void languageChanged();
};
