/*
 * Reads the help assets of a language in the background and keeps the parsed result. loadConfig
 * starts on the UI thread, hands the file work of loadHelpConfig to the thread pool and stores the
 * finished configuration after it resumes, so configs_ and loading_ are touched by one thread and
 * need no lock. Readers get plain pointers to configurations that configs_ owns and does not
 * replace once stored.
 */
#include "help_notifier.h"

#include <QCoroFuture>
#include <QLoggingCategory>
#include <QtConcurrent>

#include <nlohmann/json.hpp>

#include <map>

namespace morvik {

Q_LOGGING_CATEGORY(lcHelp, "morvik.help", QtInfoMsg)

namespace {

QString helpFolder(const QString& language) { return QStringLiteral("assets/help/") + language; }

}  // namespace

// Articles are parsed into a map by id first and then copied into each category that names them,
// so one article can appear in several categories.
HelpConfig loadHelpConfig(const AssetBundle& assets, const QString& language, const QString& untitled) {
  const QByteArray text = assets.read(helpFolder(language) + QStringLiteral("/config.json"));
  const nlohmann::json json = nlohmann::json::parse(text.constData(), text.constData() + text.size());
  if (!json.is_object()) throw std::runtime_error("the help configuration is not a JSON object");
  const HelpConfigJson file = HelpConfigJson::fromJson(json);

  std::map<QString, HelpArticle> articles;
  for (const QString& id : file.articleIds()) {
    const QString path = helpFolder(language) + u'/' + id + QStringLiteral(".md");
    // The try sits inside the loop so that a broken article costs only itself: its id stays out of
    // the map and the lookup below skips it.
    try {
      articles.emplace(id, HelpArticle::parse(id, QString::fromUtf8(assets.read(path)), untitled));
    } catch (const std::exception& error) {
      qCDebug(lcHelp).noquote() << "Failed to load article: " + path + ", error: " + QString::fromUtf8(error.what());
    }
  }

  HelpConfig config;
  for (const HelpCategoryConfigJson& category : file.categories) {
    HelpCategoryConfig shown{category.title, helpIconOf(category.icon), {}};
    for (const QString& id : category.items) {
      if (const auto found = articles.find(id); found != articles.end()) shown.articles.push_back(found->second);
    }
    if (!shown.articles.empty()) config.categories.push_back(std::move(shown));
  }
  return config;
}

HelpNotifier::HelpNotifier(AssetBundle assets, QObject* parent) : QObject(parent), assets_(std::move(assets)) {}

namespace {

std::optional<AssetBundle>& processAssets() {
  static std::optional<AssetBundle> assets;
  return assets;
}

}  // namespace

void HelpNotifier::useAssets(AssetBundle assets) { processAssets() = std::move(assets); }

// The bundle is chosen on the first call, so useAssets has no effect afterwards. The notifier is
// never deleted, so no destructor runs for it at exit.
HelpNotifier& HelpNotifier::instance() {
  static HelpNotifier* notifier = new HelpNotifier(processAssets().value_or(AssetBundle::app()));
  return *notifier;
}

// The language comes by value because the coroutine frame must hold it across the suspension.
QCoro::Task<> HelpNotifier::loadConfig(QString language) {
  // A call during a running load signals at once and returns; the running load signals again when
  // it lands.
  if (configs_.contains(language) || loading_.contains(language)) {
    emit changed();
    co_return;
  }
  loading_.insert(language);
  const QString untitled = untitledArticleTitle();  // looked up here: the lookup belongs to the UI thread
  // The files are read off the UI thread; the result lands here in one step. The job and its
  // future are named: GCC 12 mishandles temporaries inside co_await.
  auto job = [assets = assets_, language, untitled]() -> std::shared_ptr<const HelpConfig> {
    try {
      return std::make_shared<const HelpConfig>(loadHelpConfig(assets, language, untitled));
    } catch (const std::exception& error) {
      qCDebug(lcHelp).noquote() << "Failed to load the help of " + language + ": " + QString::fromUtf8(error.what());
      return nullptr;
    }
  };
  QFuture<std::shared_ptr<const HelpConfig>> done = QtConcurrent::run(std::move(job));
  std::shared_ptr<const HelpConfig> loaded = co_await done;
  // Cleared after a failure too, so a later call can try again.
  loading_.remove(language);
  if (loaded) configs_.insert(language, std::move(loaded));
  emit changed();
}

// Looks up "de" whatever language was loaded, so the result is null while only other languages are
// held.
const HelpConfig* HelpNotifier::getConfig() const {
  const auto found = configs_.constFind(QStringLiteral("de"));
  return found == configs_.constEnd() ? nullptr : found->get();
}

const HelpArticle* HelpNotifier::findArticle(const QString& id) const {
  const HelpConfig* config = getConfig();
  return config ? config->findArticle(id) : nullptr;
}

}  // namespace morvik

#include "moc_help_notifier.cpp"
