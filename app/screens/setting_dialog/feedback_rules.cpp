/*
 * Decides from the store which feedback buttons and topics are offered, and turns a finished
 * result into a request. feedbackChoiceShown and feedbackChoiceButtons test the same three
 * features, so when the first is false the second yields the application's button alone.
 * sendFeedback gives the school and lesson kinds a request each and returns early; only the
 * application's kind goes on to the review rule and posts its topics.
 */
#include "feedback_rules.h"

#include "models/communication/event_log_types.h"
#include "models/core/mapped_feature.h"
#include "models/v2_event_log_entry_post.h"
#include "models/v2_feedback_course_lesson_post.h"
#include "models/v2_feedback_driving_lesson_post.h"
#include "models/v2_feedback_driving_school_post.h"
#include "models/v2_feedback_option.h"
#include "models/v2_feedback_option_category.h"
#include "models/v2_feedback_post.h"
#include "models/v2_student_education.h"

#include <qcorotimer.h>

namespace morvik {

bool feedbackChoiceShown(const ApiProvider& store) {
  return store.isAnyFeatureEnabled(
      {MappedFeature::feedbackCourseLesson, MappedFeature::feedbackDrivingLesson, MappedFeature::feedbackDrivingSchool});
}

QString feedbackDialogTitle(FeedbackKind kind) {
  switch (kind) {
    case FeedbackKind::drivingSchool:
      return u"Wie gefällt dir die Fahrschule?"_qs;
    case FeedbackKind::drivingLesson:
      return u"Feedback zur letzten Fahrstunde"_qs;
    case FeedbackKind::courseLesson:
      return u"Feedback zur letzten Kursstunde"_qs;
    case FeedbackKind::app:
      // Leaves the switch for the application's title, which a value outside the enum would get as
      // well.
      break;
  }
  return u"Wie gefällt dir die App?"_qs;
}

std::vector<FeedbackChoiceButton> feedbackChoiceButtons(const ApiProvider& store) {
  // May hold nothing; the lesson buttons below are then added but disabled.
  const std::optional<V2StudentEducation>& education = store.studentEducation();
  std::vector<FeedbackChoiceButton> buttons;
  const auto add = [&](FeedbackKind kind, const char16_t* label, bool enabled, TonalForm form) {
    buttons.push_back({kind, QString::fromUtf16(label), feedbackDialogTitle(kind), enabled, form});
  };
  // The forms stay as they are whichever buttons show.
  if (store.isFeatureEnabled(MappedFeature::feedbackDrivingSchool))
    add(FeedbackKind::drivingSchool, u"Zur Fahrschule allgemein", true, TonalForm::upper);
  // The feature decides whether the button is there, the lesson list whether it is enabled: with
  // the feature on and no driving lessons, it shows disabled.
  if (store.isFeatureEnabled(MappedFeature::feedbackDrivingLesson))
    add(FeedbackKind::drivingLesson, u"Zur letzten Fahrstunde", education && !education->drivingLessons.empty(),
        TonalForm::middle);
  if (store.isFeatureEnabled(MappedFeature::feedbackCourseLesson))
    add(FeedbackKind::courseLesson, u"Zur letzten Kursstunde", education && !education->courseLessons.empty(),
        TonalForm::middle);
  add(FeedbackKind::app, u"Zu unserer App", true, TonalForm::lower);
  return buttons;
}

std::vector<FeedbackTopic> offeredFeedbackTopics(const ApiProvider& store) {
  std::vector<FeedbackTopic> topics;
  for (const V2FeedbackOptionCategory& category : store.feedbackOptionCategories()) {
    // Only the first match counts: of the categories "positive", "negative", "negative", the
    // second supplies the options and the third is not read. A match without options gives an
    // empty list.
    if (category.category != u"negative") continue;
    for (const V2FeedbackOption& option : category.feedbackOptions) topics.push_back({option.option, option.designation});
    break;
  }
  return topics;
}

bool reviewPromptDue(bool reviewEnabled, int rating, const QString& note) {
  // Five stars with a note of "  " is due; five with "ok", or four with no note, is not.
  return reviewEnabled && rating == 5 && note.trimmed().isEmpty();
}

FeedbackEffects storeFeedbackEffects(ApiProvider& store) {
  // The prompt captures the store by reference, so the store must outlive these effects and their
  // copies.
  return {
      .wait = [](std::chrono::milliseconds delay) -> QCoro::Task<> { co_await QCoro::sleepFor(delay); },
      .showReviewDialog = [&store] { return store.showReviewDialog(); },
  };
}

namespace {

// Fits any request body that has a rating and a note; the note is passed on untrimmed.
template <class Body>
Body ratingWithNote(const FeedbackResult& result) {
  Body body;
  body.rating = result.rating;
  body.note = result.note;
  return body;
}

}  // namespace

// Effects and result are taken by value so that they live in the coroutine across its suspensions.
// The store is a plain pointer and must stay valid until the task ends.
QCoro::Task<> sendFeedback(ApiProvider* store, FeedbackEffects effects, FeedbackResult result) {
  switch (result.kind) {
    case FeedbackKind::drivingSchool:
      co_await store->postV2StudentFeedbackDrivingSchool(ratingWithNote<V2FeedbackDrivingSchoolPost>(result));
      co_return;
    case FeedbackKind::drivingLesson:
      co_await store->postV2StudentFeedbackLastDrivingLesson(ratingWithNote<V2FeedbackDrivingLessonPost>(result));
      co_return;
    case FeedbackKind::courseLesson:
      co_await store->postV2StudentFeedbackLastCourseLesson(ratingWithNote<V2FeedbackCourseLessonPost>(result));
      co_return;
    case FeedbackKind::app:
      break;
  }
  // The trimmed note only decides about the prompt. When it is due, the request below goes out
  // after both the pause and the prompt have finished.
  if (reviewPromptDue(store->isReviewDialogEnabled(), result.rating, result.note)) {
    co_await effects.wait(kReviewPromptDelay);
    co_await effects.showReviewDialog();
  }
  V2FeedbackPost body;
  body.rating = result.rating;
  body.userNote = result.note;
  body.feedbackOptions = result.topics;
  co_await store->postV2StudentFeedback(body);
}

QString feedbackPageHeadline(Flavor flavor) {
  return flavor == Flavor::nuvra ? u"Wie gefällt dir Nuvra?"_qs : u"Wie gefällt dir unsere App?"_qs;
}

QCoro::Task<> postFeedbackAppearance(ApiProvider* store) {
  V2EventLogEntryPost body;
  body.type = EventLogTypes::feedbackDialogAppeared.toString();
  co_await store->postV2StudentEventLogEntry(body);
}

}  // namespace morvik
