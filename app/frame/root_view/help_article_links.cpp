/*
 * Connects the Markdown view's article links to the loaded help by installing a finder that looks
 * up an id at each call.
 */
#include "help_article_links.h"

#include "help_article_link.h"
#include "help_notifier.h"

namespace morvik {

void linkHelpArticles() {
  setHelpArticleFinder([](const QString& id) -> std::optional<HelpArticleSummary> {
    const HelpArticle* article = HelpNotifier::instance().findArticle(id);
    // An unknown id gives no summary, whereas an article without a description gives one with an
    // empty text.
    if (!article) return std::nullopt;
    return HelpArticleSummary{article->id, article->title, article->description.value_or(QString()),
                              article->isFor(HelpArticleViewType::signedIn),
                              article->isFor(HelpArticleViewType::signedOut)};
  });
}

}  // namespace morvik
