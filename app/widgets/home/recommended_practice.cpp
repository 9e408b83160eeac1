/*
 * Draws recommended questions from the store and either opens the question screen with them or
 * hands back a title and text saying why not. Both refusals return before the navigator or the
 * notifications are touched, so a failed start leaves screens and reminders as they were. An empty
 * optional means the screen was pushed.
 */
#include "recommended_practice.h"

#include "store_exam_services.h"

#include "intl_extension.h"
#include "provider/api/api_provider.h"
#include "provider/api/api_provider_support.h"
#include "utils/navigation/navigator.h"

#include <QLoggingCategory>

#include <algorithm>

namespace morvik {
namespace {

Q_LOGGING_CATEGORY(lcRecommended, "morvik.recommended")

}  // namespace

std::optional<RecommendedInfo> learnRecommended(ApiProvider& store, Navigator& navigator, bool clearReminders,
                                                const QList<int>& difficulties, int amount) {
  // Integer division: 30 asks for 15 questions, and so does 31.
  const int count = amount / 2;
  const std::vector<V2Question*> questions =
      store.calculateRecommendedQuestions(QList<qint64>(difficulties.begin(), difficulties.end()), count);
  // Tested before the shortage check, which an empty draw would also satisfy for a positive count
  // and so give the wrong reason.
  if (questions.empty())
    return RecommendedInfo{IntlExtension::intl(u"Keine Prüfungsmodelle ausgewählt"_qs),
                           IntlExtension::intl(u"Es können keine Fragen zusammengestellt werden, wenn du in deinen "
                                               u"Ziel-Einstellungen keine Module ausgewählt hast."_qs)};
  if (qsizetype(questions.size()) < count)
    return RecommendedInfo{IntlExtension::intl(u"Zu viele Fragen"_qs),
                           IntlExtension::intl(u"Die Anzahl an Fragen übersteigt die Anzahl der Fragen in den Modulen, "
                                               u"welche in den Ziel-Einstellungen ausgewählt wurden."_qs)};
  QuestionScreenRequest request;
  for (V2Question* question : questions) request.questions.push_back({question, nullptr});
  // The callback turns a depth of 3 into 2 and clamps at 0, so an empty stack does not yield -1.
  navigator.push(questionScreenRoute(request), [](int depthBefore) { return std::max(depthBefore - 1, 0); });
  if (clearReminders) detached(store.clearNotifications(), "clearing the learning reminders");
  qCInfo(lcRecommended) << "recommended practice over" << questions.size() << "questions";
  return std::nullopt;
}

}  // namespace morvik
