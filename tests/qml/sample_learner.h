#pragma once
// For the QML cases that need a signed-in learner: the sample back-end on 127.0.0.1, the
// process's store loaded from it, and a stand-in for the host's app-links plugin.

#include "fake_backend.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QQmlEngine;

namespace morvik::test {

// What the host's AppLinksPlugin offers the app: the launch link and later links.
class TestAppLinksPlugin : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString initialLink READ initialLink CONSTANT)

 public:
  using QObject::QObject;
  QString initialLink() const { return {}; }

 public slots:
  void deliver(const QString& link) { emit linkReceived(link); }

 signals:
  void linkReceived(const QString& link);
};

class SampleLearner : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
  Q_PROPERTY(morvik::test::TestAppLinksPlugin* appLinks READ appLinks CONSTANT)

 public:
  explicit SampleLearner(QObject* parent = nullptr);
  ~SampleLearner() override;

  bool loaded() const { return loaded_; }
  TestAppLinksPlugin* appLinks() { return &plugin_; }

  // Serves the sample routes, then the extra routes files (their routes win), and loads the
  // learner, the catalogues, the notifications and the languages into the store; `loaded` when done.
  Q_INVOKABLE void load(const QStringList& extraRoutes = {});
  // The store tells its watchers of a change without changing anything.
  Q_INVOKABLE void notifyStore();
  // The station keeps the verifier of this admin password, as after loading its exam computer.
  Q_INVOKABLE void keepStationPassword(const QString& password);
  // The fixture folder's path of a routes file.
  Q_INVOKABLE QString fixture(const QString& name) const;

  static void registerIn(QQmlEngine& engine);

 signals:
  void loadedChanged();

 private:
  std::unique_ptr<FakeBackend> backend_;
  TestAppLinksPlugin plugin_;
  bool loaded_ = false;
};

}  // namespace morvik::test
