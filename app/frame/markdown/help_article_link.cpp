/*
 * Decides whether a linked help article can be shown to the present user, and holds the finder
 * that looks articles up.
 */
#include "help_article_link.h"

ArticleLink resolveArticleLink(const QString& articleId, const HelpArticleFinder& findArticle, bool signedIn) {
  const std::optional<HelpArticleSummary> article = findArticle ? findArticle(articleId) : std::nullopt;
  if (!article) return {};
  // An article for neither group reports needsSignedOut to a signed-in user and needsSignedIn to
  // the other.
  if (signedIn && !article->forSignedIn) return {ArticleLinkState::needsSignedOut, *article};
  if (!signedIn && !article->forSignedOut) return {ArticleLinkState::needsSignedIn, *article};
  return {ArticleLinkState::shown, *article};
}

namespace {

HelpArticleFinder& processFinder() {
  static HelpArticleFinder finder;
  return finder;
}

}  // namespace

void setHelpArticleFinder(HelpArticleFinder finder) { processFinder() = std::move(finder); }

const HelpArticleFinder& helpArticleFinder() { return processFinder(); }
