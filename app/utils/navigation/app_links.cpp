/*
 * Holds links from the host's plugin until somebody listens: attach reads the launch link once,
 * receive takes the later ones, and listen hands over what was kept.
 */
#include "app_links.h"

#include <QVariant>

namespace morvik {

void AppLinks::attach(QObject* plugin) {
  if (!plugin) return;
  const QString link = plugin->property("initialLink").toString();
  initialLink_ = link.isEmpty() ? std::nullopt : std::optional<QString>(link);
  connect(plugin, SIGNAL(linkReceived(QString)), this, SLOT(receive(QString)));
}

TextSubscription AppLinks::listen(TextListeners::Listener listener) {
  const int id = listeners_.add(std::move(listener));
  // kept_ is emptied before the listener runs, so the same link is not delivered twice.
  if (kept_) listeners_.tell(id, *std::exchange(kept_, std::nullopt));
  return TextSubscription(&listeners_, id);
}

void AppLinks::receive(const QString& link) {
  if (listeners_.isEmpty())
    kept_ = link;
  else
    listeners_.tellAll(link);
}

}  // namespace morvik

#include "moc_app_links.cpp"
