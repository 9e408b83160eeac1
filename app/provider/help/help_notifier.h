#pragma once
// The in-app help, loaded once per language from the assets in the background and kept for the
// process; watchers hear changed() after every load, a failed one included.

#include "help_config.h"
#include "utils/config/asset_bundle.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>

namespace morvik {

class HelpNotifier : public QObject {
  Q_OBJECT

 public:
  explicit HelpNotifier(AssetBundle assets, QObject* parent = nullptr);

  // The process's help over the app's assets, made on first use.
  static HelpNotifier& instance();
  // Before first use: the process's help reads these assets instead (harnesses outside bin/).
  static void useAssets(AssetBundle assets);

  // Loads "assets/help/<language>/config.json" and its articles unless held already; a failure
  // is logged and stores nothing. Notifies at the end in every case.
  QCoro::Task<> loadConfig(QString language);

  // The German configuration; none until it is loaded.
  const HelpConfig* getConfig() const;
  const HelpArticle* findArticle(const QString& id) const;

 signals:
  void changed();

 private:
  AssetBundle assets_;
  QHash<QString, std::shared_ptr<const HelpConfig>> configs_;
  QSet<QString> loading_;
};

// Builds a language's configuration from the assets; throws when the config file is missing or
// malformed. Articles that fail to load are logged and left out, and so are emptied categories.
HelpConfig loadHelpConfig(const AssetBundle& assets, const QString& language,
                          const QString& untitled = untitledArticleTitle());

}  // namespace morvik
