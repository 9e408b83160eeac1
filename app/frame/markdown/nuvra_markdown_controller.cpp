/*
 * Parses the first non-empty text it is given into the blocks model, then answers calls about what
 * such blocks name: custom tags, asset paths and article ids. Sign-in state and learning time come
 * from the shared ApiProvider at each call. The parsed text is not rebuilt when the provider
 * changes, so a learning time placed in it stays as it was at parsing.
 */
#include "nuvra_markdown_controller.h"

#include "custom_content.h"
#include "help_article_link.h"
#include "learning_algo_time.h"
#include "markdown_document.h"
#include "provider/api/api_provider.h"
#include "utils/config/asset_bundle.h"

NuvraMarkdownController::NuvraMarkdownController(QObject* parent) : QObject(parent) {
  connect(&morvik::ApiProvider::instance(), &morvik::ApiProvider::changed, this, &NuvraMarkdownController::storeChanged);
}

void NuvraMarkdownController::setText(const QString& text) {
  // The first text stays; an empty one is a binding not yet resolved, not a text.
  if (prepared_ || text.isEmpty()) return;
  // Set before the work below, so that a handler of textChanged that calls setText() again returns
  // at once.
  prepared_ = true;
  text_ = text;
  const QString algoTime = learningAlgoTime();
  // Capturing by reference is enough, as the lookup is used up within the build below. Any other
  // name yields nothing and stays in the text as "%name%".
  const PlaceholderLookup placeholders = [&algoTime](const QString& name) -> std::optional<QString> {
    if (name == u"learning_algo_time") return algoTime;
    return std::nullopt;
  };
  blocks_.setDocument(buildMarkdownDocument(text, placeholders, &morvik::assetExists));
  emit textChanged();
}

bool NuvraMarkdownController::signedIn() const { return morvik::ApiProvider::instance().student().has_value(); }

QString NuvraMarkdownController::learningAlgoTime() const {
  const auto& student = morvik::ApiProvider::instance().student();
  // A null pointer stands for no student.
  return learningAlgoTimeText(student ? &*student : nullptr);
}

QVariantMap NuvraMarkdownController::customContent(const QString& content) const {
  const CustomContent custom = customContentOf(content);
  switch (custom.type) {
    case CustomContentType::gradeCard: return {{"type", "gradeCard"}};
    case CustomContentType::learningAlgoTime: return {{"type", "learningAlgoTime"}};
    // Leaves the switch instead of returning, so that the message below names the tag.
    case CustomContentType::unsupported: break;
  }
  return {{"type", "unsupported"}, {"message", unsupportedContentMessage(custom.name)}};
}

QUrl NuvraMarkdownController::assetUrl(const QString& path) const { return morvik::AssetBundle::app().url(path); }

QVariantMap NuvraMarkdownController::articleLink(const QString& articleId) const {
  // The answer holds for the sign-in state at this moment; after a sign-in or sign-out the same id
  // can give another state.
  const ArticleLink link = resolveArticleLink(articleId, helpArticleFinder(), signedIn());
  const char* state = "shown";
  switch (link.state) {
    case ArticleLinkState::notFound: state = "notFound"; break;
    case ArticleLinkState::needsSignedOut: state = "needsSignedOut"; break;
    case ArticleLinkState::needsSignedIn: state = "needsSignedIn"; break;
    case ArticleLinkState::shown: break;
  }
  return {{"state", state},
          {"id", link.article.id},
          {"title", link.article.title},
          {"description", link.article.description.trimmed()}};
}

#include "moc_nuvra_markdown_controller.cpp"
