#pragma once
// The app-links client: the link this process was launched with and the links that reach it
// later (a second launch forwards its own), from the host's AppLinksPlugin. A link that arrives
// while nobody listens is kept, the latest only, for the next listener.

#include "text_listeners.h"

#include <QObject>
#include <QString>

#include <optional>
#include <utility>

namespace morvik {

class AppLinks : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The host's plugin: its property initialLink and its signal linkReceived(QString). Without
  // one (a host that has none) there are no links.
  void attach(QObject* plugin);
  std::optional<QString> initialLink() const { return initialLink_; }
  // The kept link, if any, goes to the new listener at once.
  [[nodiscard]] TextSubscription listen(TextListeners::Listener listener);

  // Whether the launch link was taken already; the first call answers false.
  bool takeInitialLinkTurn() { return std::exchange(initialLinkTaken_, true); }

 public slots:
  // A link from the host (or a test).
  void receive(const QString& link);

 private:
  std::optional<QString> initialLink_;
  std::optional<QString> kept_;
  TextListeners listeners_;
  bool initialLinkTaken_ = false;
};

}  // namespace morvik
