/*
 * Turns short Markdown texts into a MarkdownDocument and compares the resulting tree of blocks
 * with literals. The blocks lie in one vector and refer to each other by index, so a helper walks
 * children() recursively and flattens the tree into one string that a table of cases can state.
 * Other helpers narrow a text down to its single block, or to the picture, video or article link
 * in it. Custom content types, article link states and the learning time text are checked by
 * direct calls, without building a document. The tests share constants only, so they can run in
 * any order.
 */
#include "custom_content.h"
#include "help_article_link.h"
#include "learning_algo_time.h"
#include "markdown_document.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using Kind = MarkdownBlock::Kind;

const QSet<QString> kAssets = {QStringLiteral("assets/help/b.png"), QStringLiteral("assets/x.png")};

// Knows a single name. For any other it returns nullopt, which leaves the source text as written,
// percent signs included.
std::optional<QString> learnerPlaceholders(const QString& name) {
  if (name == u"learning_algo_time") return QStringLiteral("30");
  return std::nullopt;
}

// Builds with the fixed callbacks above, so expected texts can rely on the value 30 and on the two
// asset paths.
MarkdownDocument blocksOf(const QString& source) {
  return buildMarkdownDocument(source, learnerPlaceholders, [](const QString& path) { return kAssets.contains(path); });
}

// The document of a text that makes exactly one top-level block, which comes first.
MarkdownDocument onlyBlock(const QString& source) {
  // The count is an EXPECT because ASSERT macros need a function that returns void. The test
  // therefore runs on after a mismatch, and the default block added to an empty document keeps the
  // callers' blocks.front() valid.
  MarkdownDocument document = blocksOf(source);
  EXPECT_EQ(document.children().size(), 1u) << source.toStdString();
  if (document.blocks.empty()) document.blocks.emplace_back();
  return document;
}

// An image block's target (a picture with no address when there is none).
MarkdownImage imageOf(const MarkdownDocument& document) {
  // The result is a copy, since callers pass a temporary document that is gone after the full
  // expression.
  const MarkdownBlock& block = document.blocks.front();
  return block.image ? *block.image : MarkdownImage{};
}

// Requires the single block to be an image that holds a picture, and returns a copy of it that
// outlives the local document.
MarkdownPicture pictureOf(const QString& source) {
  const MarkdownDocument document = onlyBlock(source);
  const MarkdownBlock& block = document.blocks.front();
  EXPECT_EQ(block.kind, Kind::image);
  // get_if gives null both for a null pointer and for another alternative of the variant, so a
  // block without an image ends in a failed expectation and a default picture instead of a crash.
  const auto* picture = std::get_if<MarkdownPicture>(block.image.get());
  EXPECT_NE(picture, nullptr) << source.toStdString();
  return picture ? *picture : MarkdownPicture{};
}

// Joins the children of a block, or the top-level blocks without a parent, with " | ". A kind that
// has no case of its own is written as brackets around its children: a list of two items becomes
// "[[p:a] | [p:b]]", where the outer pair is the list and each inner pair an item. Images print no
// target, so those need imageOf or pictureOf.
QString describe(const MarkdownDocument& document, std::optional<std::size_t> parent = std::nullopt) {
  QStringList parts;
  for (const std::size_t at : document.children(parent)) {
    const MarkdownBlock& block = document.blocks[at];
    switch (block.kind) {
      case Kind::paragraph: parts << QStringLiteral("p:") + block.text.toString(); break;
      // arg() runs on the prefix before the text is appended, so a "%1" inside a heading's own
      // text is not replaced.
      case Kind::heading: parts << QStringLiteral("h%1:").arg(int(block.level)) + block.text.toString(); break;
      case Kind::widget: parts << QStringLiteral("widget:") + block.text.toString(); break;
      case Kind::image: parts << QStringLiteral("image"); break;
      case Kind::code: parts << QStringLiteral("code:") + block.text.toString(); break;
      case Kind::rule: parts << QStringLiteral("rule"); break;
      default: parts << QStringLiteral("[%1]").arg(describe(document, at)); break;
    }
  }
  return parts.join(QStringLiteral(" | "));
}

TEST(MarkdownDocument, CustomTags) {
  // Paragraph text is expected as escaped inline HTML, while widget and code text is expected raw.
  // That is why the same tag appears with entities in one row and with plain angle brackets in
  // another.
  const struct {
    const char* source;
    const char* blocks;
  } cases[] = {
      {"<nuvra-widget>grade_card</nuvra-widget>", "widget:grade_card"},
      {"<nuvra-widget> grade_card ,x</nuvra-widget>", "widget: grade_card ,x"},
      // The content is not Markdown: the underscores stay.
      {"<nuvra-widget>learning_algo_time</nuvra-widget>", "widget:learning_algo_time"},
      // A tag in a paragraph splits it; two tags on one line are two widgets.
      {"vor <nuvra-widget>a</nuvra-widget> nach", "p:vor | widget:a | p:nach"},
      {"<nuvra-widget>a</nuvra-widget><nuvra-widget>b</nuvra-widget>", "widget:a | widget:b"},
      // Emphasis around a tag continues after it.
      {"**x <nuvra-widget>a</nuvra-widget> y**", "p:<b>x </b> | widget:a | p:<b> y</b>"},
      // Tag and content on one line only.
      {"<nuvra-widget>grade_card\n</nuvra-widget>", "p:&lt;nuvra-widget&gt;grade_card &lt;/nuvra-widget&gt;"},
      // In code the tag is shown as written.
      {"`<nuvra-widget>a</nuvra-widget>`", "p:<code>&lt;nuvra-widget&gt;a&lt;/nuvra-widget&gt;</code>"},
      {"```\n<nuvra-widget>a</nuvra-widget>\n```", "code:<nuvra-widget>a</nuvra-widget>"},
      // Our placeholder characters in the source are not tags.
      {"a\uE000b", "p:ab"},
  };
  for (const auto& c : cases) {
    // All rows share the same two lines of code, so the trace is what names the failing source.
    SCOPED_TRACE(c.source);
    EXPECT_EQ(describe(blocksOf(QString::fromUtf8(c.source))), QString::fromUtf8(c.blocks));
  }
}

// The type comes from the first comma-separated part with its outer spaces ignored, while the
// parts themselves keep them: " grade_card ,x" gives " grade_card " and "x", yet still the type
// gradeCard. Case counts, so "Grade_Card" is unsupported, and the message repeats the name as it
// was written.
TEST(MarkdownDocument, CustomContentTypes) {
  EXPECT_EQ(customContentOf("grade_card").type, CustomContentType::gradeCard);
  EXPECT_EQ(customContentOf(" grade_card ,x").type, CustomContentType::gradeCard);
  EXPECT_EQ(customContentOf(" grade_card ,x").parts, (QStringList{" grade_card ", "x"}));
  EXPECT_EQ(customContentOf("learning_algo_time").type, CustomContentType::learningAlgoTime);
  const CustomContent unknown = customContentOf("Grade_Card");
  EXPECT_EQ(unknown.type, CustomContentType::unsupported);
  EXPECT_EQ(unsupportedContentMessage(unknown.name), "Unsupported content type: Grade_Card");
  EXPECT_EQ(customContentOf("").type, CustomContentType::unsupported);
}

TEST(MarkdownDocument, NotesAndPlaceholders) {
  const struct {
    const char* source;
    const char* blocks;
  } cases[] = {
      {"eins\nzwei #ToDo: Bild\ndrei", "p:eins drei"},
      {"eins\n#todo bleibt", "p:eins #todo bleibt"},
      {"nach %learning_algo_time% Tagen", "p:nach 30 Tagen"},
      {"%unknown% und %über% bleiben", "p:%unknown% und %über% bleiben"},
      {"100%learning_algo_time%%", "p:10030%"},
      // Line by line: a note drops its line only, a name never spans lines.
      {"a %learning_algo_time%\n#ToDo %learning_algo_time%\nb", "p:a 30 b"},
      {"#ToDo\n%learning\n_algo_time%", "p:%learning _algo_time%"},
      {"x <nuvra-widget>%learning_algo_time%</nuvra-widget>\n#ToDo <nuvra-widget>b</nuvra-widget>",
       "p:x | widget:30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(describe(blocksOf(QString::fromUtf8(c.source))), QString::fromUtf8(c.blocks));
  }
}

// Past a few thousand lines the source is prepared a stretch at a time; no line may change where
// one stretch ends and the next begins, a line longer than a stretch included.
TEST(MarkdownDocument, LongTextsKeepEveryLine) {
  // The placeholder stands at the very end of the long line, so it is only replaced if the line's
  // tail is still treated properly after 40000 other characters.
  const QString longLine = QString(40000, u'x') + QStringLiteral(" %learning_algo_time%");
  QString source = longLine + QStringLiteral("\n\n");
  QStringList expected = {QStringLiteral("p:") + QString(40000, u'x') + QStringLiteral(" 30")};
  for (int i = 0; i < 3000; ++i) {
    // One arg() call fills both "%1" and leaves the named placeholder alone, as no digit follows
    // its percent sign. Each round adds four lines, 12000 in all, and one paragraph: for 7,
    // "Absatz 7 nach 30 Tagen, über Ende", with the note line gone.
    source += QStringLiteral("Absatz %1 nach %learning_algo_time% Tagen, über\n#ToDo %1\nEnde\n\n").arg(i);
    expected << QStringLiteral("p:Absatz %1 nach 30 Tagen, über Ende").arg(i);
  }
  EXPECT_EQ(describe(blocksOf(source)), expected.join(QStringLiteral(" | ")));
}

TEST(MarkdownDocument, RawHtmlIsShownAsText) {
  // Entities the parser knows are decoded first and escaped again on output, so a numeric one for
  // an angle bracket ends up as the named one, while an unknown one has its ampersand escaped. A
  // quote in a link's address must be escaped as well, because a bare one would end the href
  // attribute.
  const struct {
    const char* source;
    const char* blocks;
  } cases[] = {
      {"<b>x</b>", "p:&lt;b&gt;x&lt;/b&gt;"},
      {"a <img src=x> b", "p:a &lt;img src=x&gt; b"},
      {"<div>\n<script>alert(1)</script>\n</div>", "p:&lt;div&gt; &lt;script&gt;alert(1)&lt;/script&gt; &lt;/div&gt;"},
      {"&lt;i&gt; &amp; &#60;b&#62; &auml; &bogus;", "p:&lt;i&gt; &amp; &lt;b&gt; ä &amp;bogus;"},
      {"[x](\"><img src=y>)", "p:[x](&quot;&gt;&lt;img src=y&gt;)"},
      {"[a](http://x?q=\"1\")", "p:<a href=\"http://x?q=&quot;1&quot;\">a</a>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(describe(blocksOf(QString::fromUtf8(c.source))), QString::fromUtf8(c.blocks));
  }
}

TEST(MarkdownDocument, Blocks) {
  // Some literals are split after a byte escape because a hex escape takes in every hex digit that
  // follows: "\xA0" written together with "a" would be read as one longer number.
  const struct {
    const char* source;
    const char* blocks;
  } cases[] = {
      {"# Titel\n## Zwei\n### Drei", "h1:Titel | h2:Zwei | h3:Drei"},
      {"a\nb  \nc", "p:a b<br/>c"},
      {"- a\n- *b*", "[[p:a] | [p:<i>b</i>]]"},
      {"> zitiert\n\n---", "[p:zitiert] | rule"},
      {"1. a\n\n   ![](http://x/p.png)", "[[p:a | image]]"},
      {"~~weg~~ [link](http://x)", "p:<s>weg</s> <a href=\"http://x\">link</a>"},
      // Nested containers hold their own blocks, and the blocks after them are their parent's.
      {"- a\n  - b\n  - c\n- d\n\nnach", "[[p:a | [[p:b] | [p:c]]] | [p:d]] | p:nach"},
      {"> - a\n>\n> b\n\n> c", "[[[p:a]] | p:b] | [p:c]"},
      // White space beyond ASCII at a text's ends goes, as QString::trimmed() sees it; inside it stays.
      {"\xC2\xA0" "a\xC2\xA0" "b\xE3\x80\x80\n\n# T\xE2\x80\x83", "p:a\xC2\xA0" "b | h1:T"},
      {"a\n\n\xEF\xBB\xBF b", "p:a | p:b"},  // a leading byte order mark is not a letter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(describe(blocksOf(QString::fromUtf8(c.source))), QString::fromUtf8(c.blocks));
  }
}

TEST(MarkdownDocument, ListMarkersAndTables) {
  // The numbering starts at the source's own first number, here 3. children() returns indices into
  // blocks and not positions among siblings, so each one must be looked up there; the list itself
  // is block 0.
  const MarkdownDocument list = onlyBlock("3. a\n4. b\n");
  const std::vector<std::size_t> items = list.children(0);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(list.blocks[items[0]].marker, "3.");
  EXPECT_EQ(list.blocks[items[1]].marker, "4.");
  const MarkdownDocument task = onlyBlock("- [x] erledigt");
  // at() throws when the item is missing, and GoogleTest reports the exception as a failure of
  // this test.
  EXPECT_EQ(task.blocks.at(task.children(0).at(0)).marker, QString::fromUtf8("☑"));

  // The header counts as a row: one header and two body rows give a rowCount() of 3, with the
  // header at row(0). The colons in the second source line set the alignments, and cells hold
  // escaped inline HTML like paragraphs.
  const MarkdownDocument tableText = onlyBlock("| A | **B** |\n|:--|--:|\n| 1 | <i> |\n| 2 | ![p](http://x/p.png) |");
  const MarkdownBlock& table = tableText.blocks.front();
  ASSERT_EQ(table.kind, Kind::table);
  ASSERT_TRUE(table.table);
  EXPECT_EQ(table.table->headerRows, 1);
  EXPECT_EQ(table.table->columnAligns, (std::vector<CellAlign>{CellAlign::left, CellAlign::right}));
  ASSERT_EQ(table.table->rowCount(), 3);
  EXPECT_EQ(table.table->row(0), (QStringList{"A", "<b>B</b>"}));
  EXPECT_EQ(table.table->row(1), (QStringList{"1", "&lt;i&gt;"}));
  EXPECT_EQ(table.table->row(2), (QStringList{"2", "p"}));  // a picture in a cell shows its alt text
}

TEST(MarkdownDocument, PictureTargets) {
  // The query is cut off the address and read as display options. What it does not mention keeps
  // its default: no height, and clickable.
  MarkdownPicture network = pictureOf("![](https://cdn.example/a.png?width=200&align=right)");
  EXPECT_EQ(network.address, "https://cdn.example/a.png");
  EXPECT_FALSE(network.fromAssets);
  EXPECT_FALSE(network.failed);
  EXPECT_EQ(network.width, 200.0);
  EXPECT_EQ(network.height, std::nullopt);
  EXPECT_EQ(network.align, PictureAlign::right);
  EXPECT_TRUE(network.clickable);

  EXPECT_FALSE(pictureOf("![](https://cdn.example/a.png?width=200&clickable=FALSE)").clickable);
  // Option values are matched without regard to case, and an alignment that is not known falls
  // back to center.
  EXPECT_EQ(pictureOf("![](https://cdn.example/a.png?align=LEFT&height=50.5)").align, PictureAlign::left);
  EXPECT_EQ(pictureOf("![](https://cdn.example/a.png?align=LEFT&height=50.5)").height, 50.5);
  EXPECT_EQ(pictureOf("![](https://cdn.example/a.png?align=top)").align, PictureAlign::center);
  // A size that is not a positive, finite number counts as not given. The picture itself still
  // loads, so failed must stay false.
  for (const char* size : {"abc", "0", "-3", "inf", ""}) {
    SCOPED_TRACE(size);
    const MarkdownPicture picture = pictureOf(QStringLiteral("![](https://x/a.png?width=%1&height=%1)").arg(size));
    EXPECT_EQ(picture.width, std::nullopt);
    EXPECT_EQ(picture.height, std::nullopt);
    EXPECT_FALSE(picture.failed);
  }

  // The scheme and the query are both removed before the lookup, which leaves exactly the path
  // listed in kAssets.
  const MarkdownPicture asset = pictureOf("![](assets://assets/help/b.png?width=10)");
  EXPECT_EQ(asset.address, "assets/help/b.png");
  EXPECT_TRUE(asset.fromAssets);
  EXPECT_FALSE(asset.failed);

  // Only the app's own assets and the web; anything else shows the failure state.
  for (const char* target : {"assets://../x.png", "assets://assets/../assets/x.png", "assets://assets/none.png",
                             "file:///etc/passwd", "ftp://host/a.png", "qrc:/a.png", "a.png", "data:image/png,xx"}) {
    // The targets differ in why they fail: ".." in the path, an asset that is not listed, a scheme
    // other than the web or assets, or no scheme at all. A failed picture must also lose the
    // clickable default.
    SCOPED_TRACE(target);
    const MarkdownPicture picture = pictureOf(QStringLiteral("![](%1)").arg(target));
    EXPECT_TRUE(picture.failed);
    EXPECT_FALSE(picture.clickable);
  }
}

TEST(MarkdownDocument, VideoAndArticleTargets) {
  const MarkdownDocument video = onlyBlock("![Erklärvideo](https://v.example/clip.MP4?t=3 \"Titel\")");
  EXPECT_EQ(std::get<MarkdownVideo>(imageOf(video)), (MarkdownVideo{QString::fromUtf8("Erklärvideo"), "https://v.example/clip.MP4?t=3"}));
  EXPECT_EQ(std::get<MarkdownVideo>(imageOf(onlyBlock("![](assets://assets/v.mp4)"))),
            (MarkdownVideo{"", "assets://assets/v.mp4"}));

  // The article id is the target without scheme, ".md" and fragment, in lower case:
  // "Folder/a.md#x" becomes "folder/a". std::get throws if the image holds another alternative,
  // which fails the test.
  EXPECT_EQ(std::get<MarkdownArticleLink>(imageOf(onlyBlock("![](help://driving-lessons.md)"))).articleId,
            "driving-lessons");
  EXPECT_EQ(std::get<MarkdownArticleLink>(imageOf(onlyBlock("![](help://Folder/a.md#x)"))).articleId, "folder/a");

  // A picture in a paragraph splits it.
  EXPECT_EQ(describe(blocksOf("vor ![](http://x/p.png) nach")), "p:vor | image | p:nach");
}

TEST(MarkdownDocument, ArticleLinks) {
  const HelpArticleFinder finder = [](const QString& id) -> std::optional<HelpArticleSummary> {
    // The last two flags say whether the article is there for signed-in and for signed-out
    // readers. "in" has true and false, so a signed-out reader gets needsSignedIn.
    if (id == u"both") return HelpArticleSummary{"both", "Beide", "", true, true};
    if (id == u"in") return HelpArticleSummary{"in", "Angemeldet", "", true, false};
    if (id == u"out") return HelpArticleSummary{"out", "Abgemeldet", "", false, true};
    return std::nullopt;
  };
  const struct {
    const char* id;
    bool signedIn;
    ArticleLinkState state;
  } cases[] = {
      {"missing", true, ArticleLinkState::notFound},      {"both", true, ArticleLinkState::shown},
      {"both", false, ArticleLinkState::shown},           {"in", true, ArticleLinkState::shown},
      {"in", false, ArticleLinkState::needsSignedIn},     {"out", true, ArticleLinkState::needsSignedOut},
      {"out", false, ArticleLinkState::shown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.signedIn ? " signed in" : " signed out"));
    EXPECT_EQ(resolveArticleLink(c.id, finder, c.signedIn).state, c.state);
  }
  // A finder with no lookup behind it must count as finding nothing.
  EXPECT_EQ(resolveArticleLink("both", HelpArticleFinder{}, true).state, ArticleLinkState::notFound);
}

TEST(MarkdownDocument, LearningAlgoTime) {
  // Any missing link on the way from student to school to algorithm gives an empty text.
  EXPECT_EQ(learningAlgoTimeText(nullptr), "");
  V2Student student;
  EXPECT_EQ(learningAlgoTimeText(&student), "");
  student.drivingSchool = std::make_unique<V2DrivingSchool>();
  student.drivingSchool->learningAlgorithm = std::make_unique<V2LearningAlgorithm>();
  EXPECT_EQ(learningAlgoTimeText(&student), "");  // no compartments
  auto& compartments = student.drivingSchool->learningAlgorithm->compartments;
  // Only the last compartment counts. With 3 days on the first and none on the second the text
  // stays empty instead of falling back to 3; once the last one has 30, it is "30".
  compartments.emplace_back().forgettingDays = 3;
  compartments.emplace_back();
  EXPECT_EQ(learningAlgoTimeText(&student), "");  // none on the last
  compartments.back().forgettingDays = 30;
  EXPECT_EQ(learningAlgoTimeText(&student), "30");
}

}  // namespace
