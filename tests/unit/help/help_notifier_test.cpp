#include "help_notifier.h"
#include "help/help_screen_controller.h"

#include "four_languages.h"
#include "run_task.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvik {
namespace {

// The loader looks up the title of untitled articles. Set up by the cases that need it, once,
// not for the whole program, which holds the other tests too.
void useFourLanguages() {
  static test::FourLanguages languages;
  static const bool ready = [] {
    IntlLocalizations::init(languages, [] { return QStringLiteral("de_AT"); });
    return true;
  }();
  (void)ready;
}

QString article(const QString& title, const QString& view, const QString& body = QStringLiteral("Text")) {
  return QStringLiteral("---\ntitle: %1\nview: [%2]\n---\n%3\n").arg(title, view, body);
}

// An asset tree of "assets/help/de/" in a temporary folder.
class HelpAssets {
 public:
  void write(const QString& name, const QString& text) {
    const QString path = dir_.filePath(QStringLiteral("assets/help/de/") + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  AssetBundle bundle() const { return AssetBundle(dir_.path()); }

 private:
  QTemporaryDir dir_;
};

std::vector<std::pair<QString, QStringList>> shape(const HelpConfig& config) {
  std::vector<std::pair<QString, QStringList>> categories;
  for (const HelpCategoryConfig& category : config.categories) {
    QStringList ids;
    for (const HelpArticle& a : category.articles) ids.append(a.id);
    categories.emplace_back(category.title, ids);
  }
  return categories;
}

TEST(HelpLoad, BuildsCategoriesFromTheLoadedArticles) {
  useFourLanguages();
  HelpAssets assets;
  assets.write(QStringLiteral("config.json"), QStringLiteral(R"({"categories": [
      {"title": "Erste", "icon": "settings", "items": ["shared", "missing", "good"]},
      {"title": "Leer", "icon": "description", "items": ["missing", "broken"]},
      {"title": "Zweite", "icon": "other", "items": ["shared"], "extra": 1}]})"));
  assets.write(QStringLiteral("shared.md"), article(QStringLiteral("Geteilt"), QStringLiteral("signed_in")));
  assets.write(QStringLiteral("good.md"), article(QStringLiteral("Gut"), QStringLiteral("signed_out")));
  assets.write(QStringLiteral("broken.md"), QStringLiteral("---\ntitle: 5\n---\nx"));

  const HelpConfig config = loadHelpConfig(assets.bundle(), QStringLiteral("de"), QStringLiteral("?"));
  const std::vector<std::pair<QString, QStringList>> expected = {
      {QStringLiteral("Erste"), {QStringLiteral("shared"), QStringLiteral("good")}},
      {QStringLiteral("Zweite"), {QStringLiteral("shared")}}};
  EXPECT_EQ(shape(config), expected);
  EXPECT_EQ(config.categories[0].icon, HelpIcon::settings);
  EXPECT_EQ(config.categories[1].icon, HelpIcon::helpOutline);
  EXPECT_EQ(config.findArticle(QStringLiteral("good"))->title, u"Gut");
}

TEST(HelpLoad, RejectsAMalformedConfiguration) {
  useFourLanguages();
  const char* configs[] = {
      R"([])",
      R"({})",
      R"({"categories": {}})",
      R"({"categories": [{"title": "T", "icon": "x"}]})",
      R"({"categories": [{"title": 1, "icon": "x", "items": []}]})",
      R"({"categories": [{"title": "T", "icon": "x", "items": [1]}]})",
      R"({"categories": [)",
  };
  for (const char* text : configs) {
    SCOPED_TRACE(text);
    HelpAssets assets;
    assets.write(QStringLiteral("config.json"), QString::fromUtf8(text));
    EXPECT_ANY_THROW(loadHelpConfig(assets.bundle(), QStringLiteral("de")));
  }
  HelpAssets none;
  EXPECT_THROW(loadHelpConfig(none.bundle(), QStringLiteral("de")), AssetNotFound);
}

TEST(HelpNotifier, StoresOnceAndNotifiesEveryCall) {
  useFourLanguages();
  HelpAssets assets;
  assets.write(QStringLiteral("config.json"),
               QStringLiteral(R"({"categories": [{"title": "T", "icon": "x", "items": ["a"]}]})"));
  assets.write(QStringLiteral("a.md"), article(QStringLiteral("A"), QStringLiteral("signed_in")));
  HelpNotifier help(assets.bundle());
  QSignalSpy changed(&help, &HelpNotifier::changed);

  EXPECT_EQ(help.getConfig(), nullptr);
  test::runTask(help.loadConfig(QStringLiteral("de")));
  ASSERT_NE(help.getConfig(), nullptr);
  const HelpConfig* first = help.getConfig();
  test::runTask(help.loadConfig(QStringLiteral("de")));
  EXPECT_EQ(help.getConfig(), first);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(help.findArticle(QStringLiteral("a"))->title, u"A");
  EXPECT_EQ(help.findArticle(QStringLiteral("b")), nullptr);
}

TEST(HelpNotifier, AFailedLoadStoresNothingAndStillNotifies) {
  useFourLanguages();
  HelpAssets assets;
  assets.write(QStringLiteral("config.json"), QStringLiteral(R"({"categories": 3})"));
  HelpNotifier help(assets.bundle());
  QSignalSpy changed(&help, &HelpNotifier::changed);
  test::runTask(help.loadConfig(QStringLiteral("de")));
  EXPECT_EQ(help.getConfig(), nullptr);
  EXPECT_EQ(changed.count(), 1);
}

HelpArticle make(const QString& id, const QString& title, std::optional<QString> description, const QString& content,
                 QList<HelpArticleViewType> views) {
  return {id, title, std::move(description), content, std::move(views)};
}

TEST(HelpFilter, MatchesAudienceAndLowerCasedQuery) {
  useFourLanguages();
  const auto in = HelpArticleViewType::signedIn;
  const auto out = HelpArticleViewType::signedOut;
  HelpConfig config;
  config.categories.push_back({QStringLiteral("K1"), HelpIcon::settings,
                               {make(QStringLiteral("ticket"), QStringLiteral("Ticket-Code"), std::nullopt,
                                     QStringLiteral("Der Code"), {in, out}),
                                make(QStringLiteral("qr"), QStringLiteral("Handy"), QStringLiteral("Mit QR"),
                                     QStringLiteral("Scannen"), {out})}});
  config.categories.push_back({QStringLiteral("K2"), HelpIcon::description,
                               {make(QStringLiteral("design"), QStringLiteral("Design"), std::nullopt,
                                     QStringLiteral("hell|dunkel"), {in})}});
  struct Case {
    HelpArticleViewType audience;
    const char* query;
    QStringList ids;
  };
  const Case cases[] = {
      {in, "", {QStringLiteral("ticket"), QStringLiteral("design")}},
      {out, "", {QStringLiteral("ticket"), QStringLiteral("qr")}},
      {out, "qr", {QStringLiteral("qr")}},          // the description
      {in, "TICKET", {QStringLiteral("ticket")}},   // case-insensitive
      {in, "dunkel", {QStringLiteral("design")}},   // the body
      {in, " ", {QStringLiteral("ticket")}},        // one blank is a query of its own
      {in, "code ", {}},                            // not trimmed
      {out, "design", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    QStringList ids;
    for (const HelpCategoryConfig& category : filterHelpConfig(config, c.audience, QString::fromUtf8(c.query)).categories) {
      EXPECT_FALSE(category.articles.empty());
      for (const HelpArticle& a : category.articles) ids.append(a.id);
    }
    EXPECT_EQ(ids, c.ids);
  }
}

TEST(HelpScreenController, KeepsTheConfigurationOfItsFirstBuild) {
  useFourLanguages();
  HelpAssets assets;
  assets.write(QStringLiteral("config.json"),
               QStringLiteral(R"({"categories": [{"title": "T", "icon": "settings", "items": ["a", "b"]}]})"));
  assets.write(QStringLiteral("a.md"), QStringLiteral("---\ntitle: Alpha\ndescription: \"  \"\nview: [signed_in]\n---\nx"));
  assets.write(QStringLiteral("b.md"), article(QStringLiteral("Beta"), QStringLiteral("signed_in")));
  HelpNotifier help(assets.bundle());

  HelpScreenController early(help);
  early.componentComplete();
  EXPECT_EQ(early.error(), u"initialConfig is null");
  test::runTask(help.loadConfig(QStringLiteral("de")));
  EXPECT_EQ(early.error(), u"initialConfig is null");
  EXPECT_TRUE(early.empty());

  HelpScreenController later(help);
  QAbstractItemModelTester tester(later.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  later.componentComplete();
  EXPECT_TRUE(later.error().isEmpty());
  ASSERT_EQ(later.rows()->rowCount(), 3);
  const QModelIndex alpha = later.rows()->index(1);
  EXPECT_TRUE(later.rows()->data(later.rows()->index(0), HelpRowsModel::IsHeadingRole).toBool());
  EXPECT_EQ(later.rows()->data(alpha, HelpRowsModel::TitleRole).toString(), u"Alpha");
  EXPECT_EQ(later.rows()->data(alpha, HelpRowsModel::DescriptionRole).toString(), QString());  // blank
  EXPECT_EQ(later.rows()->data(alpha, HelpRowsModel::IconRole).toString(), u"settings");

  later.setQuery(QStringLiteral("beta"));
  EXPECT_EQ(later.rows()->rowCount(), 2);
  later.setViewType(QStringLiteral("signedOut"));
  EXPECT_TRUE(later.empty());

  HelpArticleController page(help);
  page.setArticleId(QStringLiteral("b"));
  EXPECT_TRUE(page.found());
  EXPECT_EQ(page.title(), u"Beta");
  EXPECT_EQ(page.content(), u"Text");
}

}  // namespace
}  // namespace morvik
