#pragma once
// The feedback rules over the store: which buttons the choice offers, the topics the feedback
// page offers, the ordered topic selection, the review rule, and the request of each kind. No
// Qt Quick, so tests reach every rule directly.

#include "provider/api/api_provider.h"
#include "utils/config/flavor.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace morvik {

enum class FeedbackKind { drivingSchool = 0, drivingLesson = 1, courseLesson = 2, app = 3 };

// A button of a vertical tonal group, by its place.
enum class TonalForm { upper = 0, middle = 1, lower = 2, single = 3 };

struct FeedbackChoiceButton {
  FeedbackKind kind = FeedbackKind::app;
  QString label;        // German source text
  QString dialogTitle;  // German source text
  bool enabled = true;
  TonalForm form = TonalForm::single;
  bool operator==(const FeedbackChoiceButton&) const = default;
};

// True when the school enables any lesson or school feedback: then the choice is shown,
// otherwise the application's rating dialog opens at once.
bool feedbackChoiceShown(const ApiProvider& store);
// The choice's buttons in order; the application's always last.
std::vector<FeedbackChoiceButton> feedbackChoiceButtons(const ApiProvider& store);
QString feedbackDialogTitle(FeedbackKind kind);

struct FeedbackTopic {
  QString key;
  QString designation;
  bool operator==(const FeedbackTopic&) const = default;
};
// The options of the first category of type "negative"; none without one.
std::vector<FeedbackTopic> offeredFeedbackTopics(const ApiProvider& store);

struct FeedbackResult {
  FeedbackKind kind = FeedbackKind::app;
  int rating = 5;
  QString note;        // as typed
  QStringList topics;  // option keys in selection order; the application's only
};

// The review prompt's rule: the school enables it, five stars and a note of blanks at most.
bool reviewPromptDue(bool reviewEnabled, int rating, const QString& note);

// What sending needs beyond the store: the pause before the review prompt and the prompt.
struct FeedbackEffects {
  std::function<QCoro::Task<>(std::chrono::milliseconds)> wait;
  std::function<QCoro::Task<>()> showReviewDialog;
};
// The process's: a timer and the store's prompt.
FeedbackEffects storeFeedbackEffects(ApiProvider& store);

inline constexpr std::chrono::milliseconds kReviewPromptDelay{400};

// The application's feedback first applies the review rule; then the kind's request.
QCoro::Task<> sendFeedback(ApiProvider* store, FeedbackEffects effects, FeedbackResult result);

// The feedback page's headline: the main edition names itself.
QString feedbackPageHeadline(Flavor flavor);

// Records that a rating dialog or the feedback page appeared.
QCoro::Task<> postFeedbackAppearance(ApiProvider* store);

}  // namespace morvik
