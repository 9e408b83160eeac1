#pragma once
// The help's configuration: the categories of one language as its config.json writes them, and
// as the help page shows them (articles in place of their ids).

#include "help_article.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace morvik {

// A missing key or a value of another type throws std::runtime_error.
struct HelpCategoryConfigJson {
  QString title;
  QString icon;
  QStringList items;
  static HelpCategoryConfigJson fromJson(const nlohmann::json& json);
};

struct HelpConfigJson {
  std::vector<HelpCategoryConfigJson> categories;
  static HelpConfigJson fromJson(const nlohmann::json& json);
  // Every category's items in order, each id once (its first occurrence).
  QStringList articleIds() const;
};

// "question_mark", "description", "settings"; any other key is the help outline.
enum class HelpIcon { questionMark, description, settings, helpOutline };
HelpIcon helpIconOf(const QString& key);

struct HelpCategoryConfig {
  QString title;
  HelpIcon icon = HelpIcon::helpOutline;
  std::vector<HelpArticle> articles;  // never empty
};

struct HelpConfig {
  std::vector<HelpCategoryConfig> categories;
  // The first article with that id in any category.
  const HelpArticle* findArticle(const QString& id) const;
};

}  // namespace morvik

namespace morvik {

// The help page's view: the articles of the audience that match the query (lower-cased, not
// trimmed; empty matches all) in title, description or body; categories left empty are dropped.
HelpConfig filterHelpConfig(const HelpConfig& config, HelpArticleViewType audience, const QString& query);

}  // namespace morvik
