/*
 * Turns links that reach the app into question pages. The initial link and later ones go to a
 * callback, with exceptions from it logged rather than passed on. To open a page, navigate()
 * strips the link to a path, matches it against the route patterns, collects the questions whose
 * numbers the path lists and pushes the resulting route. A link that matches no pattern or no
 * question opens nothing.
 */
#include "app_link_navigation_service.h"

#include "navigator.h"
#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"
#include "utils/config/env.h"

#include <QHash>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace morvik {

Q_LOGGING_CATEGORY(lcAppLinkNavigation, "morvik.navigation.links", QtInfoMsg)

namespace {

const QString kScheme = QStringLiteral("nuvra://");

}  // namespace

AppLinks& AppLinkNavigationService::appLinks() {
  static AppLinks* links = new AppLinks;  // lives until the process ends
  return *links;
}

// Ends without reading the link when takeInitialLinkTurn() returns true. A missing link is logged
// as "null" and does not reach the callback.
QCoro::Task<> AppLinkNavigationService::handleInitialUri(Navigate navigate, AppLinks* links) {
  if (links->takeInitialLinkTurn()) co_return;
  try {
    const std::optional<QString> link = links->initialLink();
    qCInfo(lcAppLinkNavigation).noquote() << "Initial uri received: " + (link ? loggable(*link) : u"null"_qs);
    if (link) navigate(*link);
  } catch (const std::exception& error) {
    qCInfo(lcAppLinkNavigation).noquote() << "Failed to get initial uri: " + QString::fromUtf8(error.what());
  }
}

TextSubscription AppLinkNavigationService::handleIncomingLinks(Navigate navigate, AppLinks* links) {
  return links->listen([navigate = std::move(navigate)](const QString& link) {
    qCInfo(lcAppLinkNavigation).noquote() << "Received uri: " + loggable(link);
    // Caught inside the listener, so a failing link does not throw into the code that delivers it.
    try {
      navigate(link);
    } catch (const std::exception& error) {
      qCInfo(lcAppLinkNavigation).noquote() << "Error received: " + QString::fromUtf8(error.what());
    }
  });
}

void AppLinkNavigationService::navigate(Navigator& navigator, ApiProvider& store, const QString& link) {
  // Without a loaded configuration the web address stays empty, and sanitizeUriPath then strips
  // only the app's own scheme.
  const QString webAddress = Env::instance().isLoaded() ? Env::instance().linkWebAddress() : QString();
  if (std::optional<PageRoute> route = parseRouteToWidget(store.questionCalculator().allQuestions(), link, webAddress))
    navigator.push(std::move(*route));
}

std::optional<PageRoute> AppLinkNavigationService::parseRouteToWidget(const std::vector<V2Question*>& questions,
                                                                      const QString& link, const QString& webAddress) {
  const QString path = sanitizeUriPath(link, webAddress);
  // Builds the handler for one pattern with its two flags fixed. The handlers hold `questions` by
  // reference, so they must not outlive this call; the route handler that receives them is local.
  const auto page = [&questions](bool additionalQuestions, bool preview) {
    return [&questions, additionalQuestions, preview](const QStringList& segments) -> std::optional<PageRoute> {
      return _navigateToQuestionScreen(questions, segments.value(1), additionalQuestions, preview);
    };
  };
  RouteHandler handler;
  // The patterns exclude each other because each is anchored at both ends: "/frage/12,7/" fits
  // only this one, "/frage/12/ohneZusatz" only the next. The number part admits digits and commas
  // only.
  handler.registerRoute(QStringLiteral(R"(^/(question|frage|fragen|questions)/([\d,]+)/?$)"), page(true, false));
  handler.registerRoute(QStringLiteral(R"(^/(question|frage|fragen|questions)/([\d,]+)/(ohneZusatz|withoutAddition)$)"),
                        page(false, false));
  handler.registerRoute(QStringLiteral(R"(^/(question|frage|fragen|questions)/([\d,]+)/(richtigeAntworten)$)"),
                        page(false, true));
  return handler.handleRoute(path);
}

QString AppLinkNavigationService::sanitizeUriPath(const QString& link, const QString& webAddress) {
  QString path = link;
  if (path.startsWith(kScheme))
    path.remove(0, kScheme.size());
  else if (!webAddress.isEmpty() && path.startsWith(webAddress))
    path.remove(0, webAddress.size());
  if (!path.startsWith(u'/')) path.prepend(u'/');
  return path;
}

std::optional<PageRoute> AppLinkNavigationService::_navigateToQuestionScreen(const std::vector<V2Question*>& questions,
                                                                            const QString& numbers,
                                                                            bool additionalQuestions, bool preview) {
  // Each number's first place in the link; one pass over the questions.
  QHash<QString, int> places;
  const QStringList pieces = numbers.split(u',');
  // A repeated number keeps its first index: "12,7,12" gives 12 place 0 and 7 place 1. Empty
  // pieces from doubled commas equal no question number and so do no harm.
  for (int i = 0; i < pieces.size(); ++i) places.insert(pieces[i], places.value(pieces[i], i));
  std::vector<std::pair<int, const V2Question*>> found;
  for (const V2Question* question : questions) {
    // Numbers are compared as text, so "07" in a link does not find question 7.
    const auto place = places.constFind(QString::number(question->number));
    if (place != places.constEnd()) found.emplace_back(*place, question);
  }
  qCDebug(lcAppLinkNavigation) << "Filtered questions amount:" << found.size();
  if (found.empty()) return std::nullopt;
  // Restores the order of the link, since the pass above collected in store order. Stable sorting
  // keeps questions that share a number in store order.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QVariantList ids;
  for (const auto& entry : found) ids.append(QVariant::fromValue<qint64>(entry.second->id));
  // The questions go by id: the question page takes them from the store it reads.
  return materialPageRoute(QStringLiteral("QuestionScreen"),
                           {{QStringLiteral("mode"), preview ? QStringLiteral("nuvraCorrectPreview") : QStringLiteral("nuvra")},
                            {QStringLiteral("examModels"), QVariantList()},
                            {QStringLiteral("questions"), ids},
                            {QStringLiteral("shuffle"), false},
                            {QStringLiteral("additionalQuestions"), additionalQuestions},
                            {QStringLiteral("startIndex"), 0}});
}

QString AppLinkNavigationService::loggable(const QString& link) {
  return QUrl(link).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

}  // namespace morvik
