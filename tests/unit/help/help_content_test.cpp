// The help shipped in the app's assets.
#include "help_config.h"
#include "help_notifier.h"

#include <QRegularExpression>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace morvik {
namespace {

TEST(ShippedHelp, LoadsEveryArticleAndEveryLinkResolves) {
  const AssetBundle assets(QStringLiteral(MORVIK_APP_ASSETS_DIR));
  const QByteArray text = assets.read(QStringLiteral("assets/help/de/config.json"));
  const HelpConfigJson file = HelpConfigJson::fromJson(nlohmann::json::parse(text.toStdString()));
  const HelpConfig config = loadHelpConfig(assets, QStringLiteral("de"), QStringLiteral("?"));

  ASSERT_EQ(config.categories.size(), file.categories.size());
  for (std::size_t i = 0; i < file.categories.size(); ++i)
    EXPECT_EQ(config.categories[i].articles.size(), std::size_t(file.categories[i].items.size())) << i;

  static const QRegularExpression helpLink(QStringLiteral("help://([^)\\s]+)"));
  bool anyLink = false;
  for (const QString& id : file.articleIds()) {
    SCOPED_TRACE(id.toStdString());
    const HelpArticle* article = config.findArticle(id);
    ASSERT_NE(article, nullptr);
    EXPECT_NE(article->title, u"?");
    EXPECT_FALSE(article->viewTypes.isEmpty());
    EXPECT_FALSE(article->content.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$")).match(id).hasMatch());
    for (const QRegularExpressionMatch& link : helpLink.globalMatch(article->content)) {
      anyLink = true;
      const QUrl url(QStringLiteral("help://") + link.captured(1));
      QString target = url.host() + url.path();
      target.remove(QStringLiteral(".md"));
      EXPECT_NE(config.findArticle(target), nullptr) << target.toStdString();
    }
  }
  EXPECT_TRUE(anyLink);
}

}  // namespace
}  // namespace morvik
