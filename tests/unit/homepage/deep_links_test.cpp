#include "app_link_navigation_service.h"

#include <gtest/gtest.h>

using namespace morvik;

namespace {

const QString kWeb = u"https://www.nuvra.example/"_qs;

// Questions by id and number; 5 and 12 twice under different ids, in catalogue order.
std::vector<std::unique_ptr<V2Question>> questionsOf(std::initializer_list<std::pair<qint64, qint64>> idsAndNumbers) {
  std::vector<std::unique_ptr<V2Question>> questions;
  for (const auto& [id, number] : idsAndNumbers) {
    auto question = std::make_unique<V2Question>();
    question->id = id;
    question->number = number;
    questions.push_back(std::move(question));
  }
  return questions;
}

struct Opened {
  QString mode;
  bool additionalQuestions = false;
  QVariantList questionIds;
};

}  // namespace

TEST(DeepLinksTest, ALinkOpensItsQuestionsInItsModeOrNothing) {
  const auto owned = questionsOf({{1, 3}, {2, 5}, {3, 12}, {4, 101}, {5, 12}});
  std::vector<V2Question*> questions;
  for (const auto& question : owned) questions.push_back(question.get());
  const struct {
    const char* link;
    std::optional<Opened> opened;
  } cases[] = {
      {"nuvra://questions/5/", Opened{"nuvra", true, {2}}},
      {"nuvra://frage/5/ohneZusatz", Opened{"nuvra", false, {2}}},
      {"nuvra://frage/5/withoutAddition", Opened{"nuvra", false, {2}}},
      {"nuvra://fragen/12,3/richtigeAntworten", Opened{"nuvraCorrectPreview", false, {3, 5, 1}}},
      {"nuvra://question/3,12,3,999", Opened{"nuvra", true, {1, 3, 5}}},
      {"nuvra:///question//5", std::nullopt},
      {"https://www.nuvra.example/frage/101", Opened{"nuvra", true, {4}}},
      {"https://other.example/frage/101", std::nullopt},
      {"nuvra://Frage/5", std::nullopt},
      {"nuvra://question/5?x=1", std::nullopt},
      {"nuvra://question/abc", std::nullopt},
      {"nuvra://question/5/other", std::nullopt},
      {"nuvra://question/٥", std::nullopt},
      {"nuvra://question/77", std::nullopt},
      {"nuvra://question/,", std::nullopt},
      {"https://www.nuvra.example/dl?c=ABCD-EFGH-IJKL-MNOP", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    const std::optional<PageRoute> route =
        AppLinkNavigationService::parseRouteToWidget(questions, QString::fromUtf8(c.link), kWeb);
    ASSERT_EQ(route.has_value(), c.opened.has_value());
    if (!route) continue;
    EXPECT_EQ(route->page, u"QuestionScreen"_qs);
    EXPECT_EQ(route->kind, RouteKind::page);
    EXPECT_EQ(route->properties.value(u"mode"_qs).toString(), c.opened->mode);
    EXPECT_EQ(route->properties.value(u"additionalQuestions"_qs).toBool(), c.opened->additionalQuestions);
    EXPECT_FALSE(route->properties.value(u"shuffle"_qs).toBool());
    EXPECT_EQ(route->properties.value(u"startIndex"_qs).toInt(), 0);
    EXPECT_EQ(route->properties.value(u"examModels"_qs).toList(), QVariantList());
    EXPECT_EQ(route->properties.value(u"questions"_qs).toList(), c.opened->questionIds);
  }
}

TEST(DeepLinksTest, TheSanitisedPathBeginsWithASlash) {
  const struct {
    const char* link;
    const char* webAddress;
    const char* path;
  } cases[] = {
      {"nuvra://question/12,34", "", "/question/12,34"},
      {"https://www.nuvra.example/frage/7", "https://www.nuvra.example/", "/frage/7"},
      // Without a web address only the scheme is taken off.
      {"https://www.nuvra.example/frage/7", "", "/https://www.nuvra.example/frage/7"},
      {"frage/7", "", "/frage/7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AppLinkNavigationService::sanitizeUriPath(QString::fromUtf8(c.link), QString::fromUtf8(c.webAddress)),
              QString::fromUtf8(c.path))
        << c.link;
}

TEST(DeepLinksTest, TheSegmentsAreThePiecesBetweenSlashes) {
  EXPECT_EQ(RouteHandler::segmentsOf(u"/question/12,34/"_qs), (QStringList{u"question"_qs, u"12,34"_qs}));
  EXPECT_EQ(RouteHandler::segmentsOf(u"//a///b"_qs), (QStringList{u"a"_qs, u"b"_qs}));
}

TEST(DeepLinksTest, TheFirstMatchingPatternWinsAndARegisteredPatternKeepsItsPlace) {
  RouteHandler handler;
  const auto page = [](const char* name) {
    return [name](const QStringList&) -> std::optional<PageRoute> { return materialPageRoute(QString::fromUtf8(name)); };
  };
  handler.registerRoute(u"^/a"_qs, page("first"));
  handler.registerRoute(u"^/a/b$"_qs, page("second"));
  EXPECT_EQ(handler.handleRoute(u"/a/b"_qs)->page, u"first"_qs);
  handler.registerRoute(u"^/a"_qs, page("replaced"));
  EXPECT_EQ(handler.handleRoute(u"/a/b"_qs)->page, u"replaced"_qs);
  EXPECT_FALSE(handler.handleRoute(u"/b"_qs).has_value());
}

TEST(DeepLinksTest, TheLogLeavesOutWhatMayCarryATicket) {
  EXPECT_EQ(AppLinkNavigationService::loggable(u"nuvra://question/42?c=ticket#part"_qs), u"nuvra://question/42"_qs);
  EXPECT_EQ(AppLinkNavigationService::loggable(u"https://user:secret@www.nuvra.example/dl?c=X"_qs),
            u"https://www.nuvra.example/dl"_qs);
}
