#pragma once
// App links: the link this process was launched with, and the links that later launches hand
// over to this instance. The app library listens to linkReceived.

#include <QObject>
#include <QString>
#include <QStringList>

class AppLinksPlugin : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString initialLink READ initialLink CONSTANT)

 public:
  explicit AppLinksPlugin(const QStringList& launchArguments, QObject* parent = nullptr);

  QString initialLink() const { return initialLink_; }

  // The launch link among a launch's arguments: the first one host::isLaunchLink accepts; empty
  // if none.
  static QString launchLink(const QStringList& arguments);

 public slots:
  void deliver(const QString& link);

 signals:
  void linkReceived(const QString& link);

 private:
  QString initialLink_;
};

// The instance running in this process, while one is registered; links forwarded by a second
// launch go there.
AppLinksPlugin* currentAppLinksPlugin();
