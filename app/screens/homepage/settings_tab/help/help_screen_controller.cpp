/*
 * Filters a copied help configuration by audience and search text, flattens it into rows, and
 * looks up single articles by id. Values set before completion are only stored;
 * componentComplete() takes the configuration and makes the first build. From then on a changed
 * audience or query goes through refilter(), which replaces all rows. The article controller works
 * on its own and asks the notifier directly.
 */
#include "help_screen_controller.h"

namespace morvik {

namespace {

QString iconKey(HelpIcon icon) {
  switch (icon) {
    case HelpIcon::questionMark: return QStringLiteral("question_mark");
    case HelpIcon::description: return QStringLiteral("description");
    case HelpIcon::settings: return QStringLiteral("settings");
    // Leaves the switch for the shared return, which also serves a value outside the enum. Having
    // no default lets compilers warn when an icon is added.
    case HelpIcon::helpOutline: break;
  }
  return QStringLiteral("help_outline");
}

}  // namespace

QVariant HelpRowsModel::data(const QModelIndex& index, int role) const {
  // The list is flat, so an index with a parent is refused as well.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Row& row = rows_[std::size_t(index.row())];
  switch (role) {
    case IsHeadingRole: return row.isHeading;
    case Qt::DisplayRole:
    case TitleRole: return row.title;
    case DescriptionRole: return row.description;
    case IconRole: return row.icon;
    case ArticleIdRole: return row.articleId;
    default: return {};
  }
}

QHash<int, QByteArray> HelpRowsModel::roleNames() const {
  return {{IsHeadingRole, "isHeading"}, {TitleRole, "title"}, {DescriptionRole, "description"},
          {IconRole, "icon"}, {ArticleIdRole, "articleId"}};
}

void HelpRowsModel::setConfig(const HelpConfig& config) {
  // The rows may change only between the begin and end calls; views then read everything again
  // instead of following single insertions.
  beginResetModel();
  rows_.clear();
  for (const HelpCategoryConfig& category : config.categories) {
    rows_.push_back({true, category.title, {}, iconKey(category.icon), {}});
    for (const HelpArticle& article : category.articles) {
      // Trimming serves only the test: "  " becomes empty, while " Tip " keeps its blanks.
      const QString description = article.description.value_or(QString());
      rows_.push_back({false, article.title, description.trimmed().isEmpty() ? QString() : description,
                       iconKey(category.icon), article.id});
    }
  }
  endResetModel();
}

HelpScreenController::HelpScreenController(QObject* parent) : HelpScreenController(HelpNotifier::instance(), parent) {}

HelpScreenController::HelpScreenController(HelpNotifier& help, QObject* parent) : QObject(parent), help_(help) {}

void HelpScreenController::componentComplete() {
  // Taken once: a configuration that arrives later is not picked up while the page is open.
  if (const HelpConfig* config = help_.getConfig()) config_ = *config;
  // Has to precede refilter(), which does nothing before the page is built; error() stays empty
  // until then too.
  built_ = true;
  refilter();
  emit errorChanged();
}

QString HelpScreenController::viewType() const {
  return audience_ == HelpArticleViewType::signedOut ? QStringLiteral("signedOut") : QStringLiteral("signedIn");
}

void HelpScreenController::setViewType(const QString& viewType) {
  const HelpArticleViewType audience =
      viewType == u"signedOut" ? HelpArticleViewType::signedOut : HelpArticleViewType::signedIn;
  if (audience == audience_) return;
  audience_ = audience;
  refilter();
  emit viewTypeChanged();
}

void HelpScreenController::setQuery(const QString& query) {
  if (query == query_) return;
  query_ = query;
  refilter();
}

QString HelpScreenController::error() const {
  return built_ && !config_ ? QStringLiteral("initialConfig is null") : QString();
}

void HelpScreenController::refilter() {
  if (!built_) return;
  // Without a configuration the rows are cleared, so `empty` is true while error() gives the
  // reason.
  rows_.setConfig(config_ ? filterHelpConfig(*config_, audience_, query_) : HelpConfig{});
  // Also notifies `empty`, so it follows the new rows and is sent for a changed audience as well.
  emit queryChanged();
}

HelpArticleController::HelpArticleController(QObject* parent) : HelpArticleController(HelpNotifier::instance(), parent) {}

HelpArticleController::HelpArticleController(HelpNotifier& help, QObject* parent) : QObject(parent), help_(help) {}

void HelpArticleController::setArticleId(const QString& id) {
  // An id without a found article is looked up again when set again, so a repeat can succeed once
  // the help is loaded.
  if (id == articleId_ && article_) return;
  articleId_ = id;
  const HelpArticle* article = help_.findArticle(id);
  article_ = article ? std::optional<HelpArticle>(*article) : std::nullopt;
  emit changed();
}

}  // namespace morvik

#include "moc_help_screen_controller.cpp"
