#pragma once
// Recommended practice as the cards and the home page's reminder start it: half the amount
// shown is drawn (pairing doubles it again), then the question screen opens over the first
// route, or the learner is told why it cannot.

#include <QList>
#include <QString>

#include <optional>

namespace morvik {

class ApiProvider;
class Navigator;

// Why nothing opened: the information dialog's title and text, looked up.
struct RecommendedInfo {
  QString title;
  QString text;
};

// Pushes the question screen onto `navigator` over its first route; clears the learning
// reminders when asked and the screen opened. Returns what to tell the learner otherwise.
std::optional<RecommendedInfo> learnRecommended(ApiProvider& store, Navigator& navigator, bool clearReminders,
                                                const QList<int>& difficulties, int amount);

}  // namespace morvik
