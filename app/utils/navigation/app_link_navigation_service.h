#pragma once
// Links that open theory questions: "nuvra://…" and the product's web address followed by a
// question path. Each link becomes a question page on the navigator the home page hands over.

#include "app_links.h"
#include "route_handler.h"

#include "models/v2_question.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace morvik {

class ApiProvider;
class Navigator;

struct AppLinkNavigationService {
  // Opens a link's page, if it has one.
  using Navigate = std::function<void(const QString& link)>;

  // The process's app-links client, attached to the host's plugin by the entry routine.
  static AppLinks& appLinks();

  // The launch link, handled at most once per process (per client).
  static QCoro::Task<> handleInitialUri(Navigate navigate, AppLinks* links = &appLinks());
  // Every later link until the subscription ends; a link kept meanwhile comes first.
  [[nodiscard]] static TextSubscription handleIncomingLinks(Navigate navigate, AppLinks* links = &appLinks());

  // Pushes the link's page, if any, as a standard page route onto the navigator; the questions
  // are the store's when the link is handled.
  static void navigate(Navigator& navigator, ApiProvider& store, const QString& link);
  static std::optional<PageRoute> parseRouteToWidget(const std::vector<V2Question*>& questions, const QString& link,
                                                     const QString& webAddress);
  // The link's path, beginning with "/". webAddress: the product's web address; empty, only
  // "nuvra://" is taken off.
  static QString sanitizeUriPath(const QString& link, const QString& webAddress);
  // The question page over the questions whose numbers the text lists, in the text's order.
  static std::optional<PageRoute> _navigateToQuestionScreen(const std::vector<V2Question*>& questions,
                                                            const QString& numbers, bool additionalQuestions,
                                                            bool preview);

  // A link as the log shows it: without its query, fragment and user part, which may carry a
  // sign-in ticket.
  static QString loggable(const QString& link);
};

}  // namespace morvik
