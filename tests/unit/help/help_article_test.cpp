/*
 * Checks how the text of a help article becomes a title, an optional description, view types and a
 * body. The text between the first two "---" markers is read as YAML and what follows the second
 * is the body. Missing or unreadable metadata falls back to defaults, while a value of the wrong
 * type makes the parse throw. The parsing tests go through one helper that fixes the other
 * arguments, so only the text differs between cases.
 */
#include "help_article.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

const QString kUntitled = QStringLiteral("Unbekannter Titel");

HelpArticle parse(const QString& text) { return HelpArticle::parse(QStringLiteral("a"), text, kUntitled); }

TEST(HelpArticleParse, ReadsFrontMatterAndBody) {
  const HelpArticle article = parse(QStringLiteral(
      "---\ntitle: Ticket\ndescription: Kurz\nview:\n  - signed_in\n  - other\n  - signed_out\n---\n\n# Text\n\nmehr\n"));
  EXPECT_EQ(article.title, u"Ticket");
  EXPECT_EQ(article.description, QStringLiteral("Kurz"));
  EXPECT_EQ(article.content, u"# Text\n\nmehr");
  // The unknown view "other" is dropped without an error and the known ones keep their order.
  EXPECT_EQ(article.viewTypes, (QList<HelpArticleViewType>{HelpArticleViewType::signedIn, HelpArticleViewType::signedOut}));
}

TEST(HelpArticleParse, OnlyTheFirstPairOfMarkersDelimitsTheFrontMatter) {
  const HelpArticle rule = parse(QStringLiteral("---\ntitle: T\n---\noben\n\n---\n\nunten"));
  EXPECT_EQ(rule.title, u"T");
  // The later marker belongs to the body, where it is a plain horizontal rule.
  EXPECT_EQ(rule.content, u"oben\n\n---\n\nunten");

  // Unanchored: text before the first marker is neither front matter nor body.
  const HelpArticle late = parse(QStringLiteral("Vorwort ---title: Spät--- Körper"));
  // A marker needs no line of its own, and the text before the first one is lost.
  EXPECT_EQ(late.title, u"Spät");
  EXPECT_EQ(late.content, u"Körper");
}

TEST(HelpArticleParse, WithoutMetadata) {
  struct Case {
    const char* name;
    QString text;
    QString content;
  };
  // With fewer than two markers there is no body either, so even plain text gives empty content.
  // Once both markers are there, the body survives front matter that cannot be used.
  const Case cases[] = {
      {"no markers", QStringLiteral("# Nur Text"), QString()},
      {"one marker", QStringLiteral("---\ntitle: X\n"), QString()},
      {"front matter not a mapping", QStringLiteral("Absatz\n---\nnur ein Satz\n---\nRest"), QStringLiteral("Rest")},
      {"unreadable YAML", QStringLiteral("---\ntitle: [offen\n---\nKörper"), QStringLiteral("Körper")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HelpArticle article = parse(c.text);
    EXPECT_EQ(article.title, kUntitled);
    EXPECT_FALSE(article.description.has_value());
    EXPECT_TRUE(article.viewTypes.isEmpty());
    EXPECT_EQ(article.content, c.content);
  }
}

TEST(HelpArticleParse, ScalarsResolveByTheCoreSchema) {
  struct Case {
    const char* frontMatter;
    std::optional<QString> title;  // none: the parse fails
  };
  // Quotes decide the type: "5" is text, a bare 5 is a number and throws. Null in any spelling
  // counts as absent and gives the fallback title. In a view list the number 3 throws, while the
  // text "3" is merely an unknown view.
  const Case cases[] = {
      {"title: \"5\"", QStringLiteral("5")},
      {"title: '5'", QStringLiteral("5")},
      {"title: Fünf", QStringLiteral("Fünf")},
      {"title: 5", std::nullopt},
      {"title: 1.5e3", std::nullopt},
      {"title: true", std::nullopt},
      {"title: [a]", std::nullopt},
      {"title: null", kUntitled},
      {"title: ~", kUntitled},
      {"title:", kUntitled},
      {"description: 7", std::nullopt},
      {"view: signed_in", std::nullopt},
      {"view: [signed_in, 3]", std::nullopt},
      {"view: [signed_in, \"3\"]", kUntitled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frontMatter);
    // Puts each case on its own line between the markers, followed by a short body.
    const QString text = QStringLiteral("---\n%1\n---\nx").arg(QString::fromUtf8(c.frontMatter));
    if (c.title) {
      EXPECT_EQ(parse(text).title, *c.title);
    } else {
      EXPECT_THROW(parse(text), HelpArticleParseError);
    }
  }
}

TEST(HelpArticleViewType, FromStringIsExact) {
  EXPECT_EQ(helpArticleViewTypeFromString(QStringLiteral("signed_in")), HelpArticleViewType::signedIn);
  EXPECT_EQ(helpArticleViewTypeFromString(QStringLiteral("signed_out")), HelpArticleViewType::signedOut);
  // Neither case nor surrounding spaces are forgiven; anything but the exact word gives no value.
  EXPECT_FALSE(helpArticleViewTypeFromString(QStringLiteral("Signed_In")).has_value());
  EXPECT_FALSE(helpArticleViewTypeFromString(QStringLiteral("signed_in ")).has_value());
}

}  // namespace
}  // namespace morvik
