/*
 * Reads the help's categories from JSON, checking each value's type, and offers lookup and search
 * over the finished configuration. Parsing is all or nothing: one bad value throws and no partial
 * configuration results. Search builds a new configuration from copies and leaves the given one as
 * it was.
 */
#include "help_config.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace morvik {

namespace {

// Checks before access so that the error names the key. The result refers into the given object,
// which must outlive it.
const nlohmann::json& member(const nlohmann::json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) throw std::runtime_error(std::string("missing key ") + key);
  return object.at(key);
}

QString stringMember(const nlohmann::json& object, const char* key) {
  const nlohmann::json& value = member(object, key);
  if (!value.is_string()) throw std::runtime_error(std::string(key) + " is not a string");
  return QString::fromStdString(value.get<std::string>());
}

const nlohmann::json& arrayMember(const nlohmann::json& object, const char* key) {
  const nlohmann::json& value = member(object, key);
  if (!value.is_array()) throw std::runtime_error(std::string(key) + " is not an array");
  return value;
}

}  // namespace

HelpCategoryConfigJson HelpCategoryConfigJson::fromJson(const nlohmann::json& json) {
  HelpCategoryConfigJson category{stringMember(json, "title"), stringMember(json, "icon"), {}};
  for (const nlohmann::json& item : arrayMember(json, "items")) {
    if (!item.is_string()) throw std::runtime_error("items holds a value that is not a string");
    category.items.append(QString::fromStdString(item.get<std::string>()));
  }
  return category;
}

HelpConfigJson HelpConfigJson::fromJson(const nlohmann::json& json) {
  HelpConfigJson config;
  for (const nlohmann::json& category : arrayMember(json, "categories"))
    config.categories.push_back(HelpCategoryConfigJson::fromJson(category));
  return config;
}

// Categories with items [a, b] and [b, c] give a, b, c, so an article listed twice is named once.
QStringList HelpConfigJson::articleIds() const {
  QStringList ids;
  for (const HelpCategoryConfigJson& category : categories) {
    for (const QString& id : category.items) {
      if (!ids.contains(id)) ids.append(id);
    }
  }
  return ids;
}

HelpIcon helpIconOf(const QString& key) {
  if (key == u"question_mark") return HelpIcon::questionMark;
  if (key == u"description") return HelpIcon::description;
  if (key == u"settings") return HelpIcon::settings;
  return HelpIcon::helpOutline;
}

// The pointer leads into this configuration's own vectors: it dangles once the configuration is
// destroyed or its lists change, so don't call this on a temporary.
const HelpArticle* HelpConfig::findArticle(const QString& id) const {
  for (const HelpCategoryConfig& category : categories) {
    for (const HelpArticle& article : category.articles) {
      if (article.id == id) return &article;
    }
  }
  return nullptr;
}

}  // namespace morvik

namespace morvik {

HelpConfig filterHelpConfig(const HelpConfig& config, HelpArticleViewType audience, const QString& query) {
  // Both sides are lower-cased, so "PIN" finds "Pinnwand". Blanks count: "pin " needs the blank in
  // the text as well.
  const QString needle = query.toLower();
  const auto matches = [&needle](const HelpArticle& article) {
    return needle.isEmpty() || article.title.toLower().contains(needle) ||
           article.description.value_or(QString()).toLower().contains(needle) ||
           article.content.toLower().contains(needle);
  };
  HelpConfig kept;
  for (const HelpCategoryConfig& category : config.categories) {
    HelpCategoryConfig shown{category.title, category.icon, {}};
    for (const HelpArticle& article : category.articles) {
      // The audience is tested first, so even an empty query shows only articles meant for it.
      if (article.isFor(audience) && matches(article)) shown.articles.push_back(article);
    }
    // Dropping empty categories keeps the rule that a shown category has articles; with no match
    // at all the result has no categories.
    if (!shown.articles.empty()) kept.categories.push_back(std::move(shown));
  }
  return kept;
}

}  // namespace morvik
