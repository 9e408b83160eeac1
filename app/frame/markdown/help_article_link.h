#pragma once

#include <QString>

#include <functional>
#include <optional>

// What a link card needs of a help article.
struct HelpArticleSummary {
  QString id;
  QString title;
  QString description;
  bool forSignedIn = false;   // its view types hold "signed_in"
  bool forSignedOut = false;  // its view types hold "signed_out"
};

// Finds an article of the loaded help configuration by id (the first one wins); nothing while
// the help is not loaded.
using HelpArticleFinder = std::function<std::optional<HelpArticleSummary>(const QString& id)>;

enum class ArticleLinkState { shown, notFound, needsSignedOut, needsSignedIn };

struct ArticleLink {
  ArticleLinkState state = ArticleLinkState::notFound;
  HelpArticleSummary article;
};

// The card of a link to an article: the article, or why it is not shown to this user.
ArticleLink resolveArticleLink(const QString& articleId, const HelpArticleFinder& findArticle, bool signedIn);

// The process's finder: the help state sets it once its configuration can be loaded; until then
// no article is found.
void setHelpArticleFinder(HelpArticleFinder finder);
const HelpArticleFinder& helpArticleFinder();
