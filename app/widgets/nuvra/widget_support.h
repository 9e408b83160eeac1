#pragma once
// The C++ behind the shared views: error classification, avatar texts, the caption style and
// the exam flag that hides the window controls.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariantMap>

namespace morvik {

class WidgetSupport : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Widgets)
  QML_SINGLETON
  Q_PROPERTY(bool examActivated READ examActivated CONSTANT)
  Q_PROPERTY(bool publicLearning READ publicLearning CONSTANT)
  Q_PROPERTY(QString operatingSystemVersion READ operatingSystemVersion CONSTANT)
  // "Version: <version>\nBuild: <build number>", as the error card shows it.
  Q_PROPERTY(QString versionText READ versionText CONSTANT)

 public:
  explicit WidgetSupport(QObject* parent = nullptr);

  // Exam mode of the station, decided at start-up.
  static bool examActivated();
  // Public-learning mode of the station, decided at start-up.
  static bool publicLearning();

  QString operatingSystemVersion() const;
  QString versionText() const;

  Q_INVOKABLE QVariantMap classifyFailure(const QVariantMap& failure, const QList<int>& callerHandlerStatuses) const;
  Q_INVOKABLE QString getInitials(const QString& name) const;
  Q_INVOKABLE QColor nameToColor(const QString& name) const;
  Q_INVOKABLE bool isWindows11(const QString& osVersion) const;
  Q_INVOKABLE double luminance(const QColor& color) const;
  // The colour a over b with the given opacity of a.
  Q_INVOKABLE QColor blend(const QColor& a, const QColor& b, double opacityOfA) const;

 signals:
  // A failure of work whose page has closed (LateFailures), for the central error dialog.
  void lateFailure(const QVariantMap& failure);
};

}  // namespace morvik
