/*
 * Sends feedback and appearance events from one long-lived object, independent of the view that
 * asked. Feedback runs as an action of the base class; an appearance runs as a task nobody waits
 * for.
 */
#include "feedback_submissions.h"

#include <QJSEngine>
#include <QLoggingCategory>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcFeedback, "morvik.feedback", QtInfoMsg)
}  // namespace

FeedbackSubmissions::FeedbackSubmissions(ApiProvider& store, FeedbackEffects effects, QObject* parent)
    : ActionController(parent), store_(store), effects_(std::move(effects)) {}

FeedbackSubmissions& FeedbackSubmissions::instance() {
  // Created on first use and not deleted, so references to it stay valid until the process ends.
  static auto* submissions =
      new FeedbackSubmissions(ApiProvider::instance(), storeFeedbackEffects(ApiProvider::instance()));
  return *submissions;
}

FeedbackSubmissions* FeedbackSubmissions::create(QQmlEngine*, QJSEngine*) {
  FeedbackSubmissions* submissions = &instance();
  // C++ code uses the same object, so the QML engine must not delete it.
  QJSEngine::setObjectOwnership(submissions, QJSEngine::CppOwnership);
  return submissions;
}

void FeedbackSubmissions::submit(FeedbackResult result) {
  runAction(sendFeedback(&store_, effects_, std::move(result)), "sending feedback");
}

void FeedbackSubmissions::recordAppearance() { recordAppearanceQuietly(&store_); }

QCoro::Task<> FeedbackSubmissions::recordAppearanceQuietly(ApiProvider* store) {
  // The caller drops the task, so a failure has to be caught here to be noticed.
  try {
    co_await postFeedbackAppearance(store);
  } catch (const std::exception& failure) {
    qCInfo(lcFeedback) << "recording the feedback dialog failed:" << failure.what();
  }
}

}  // namespace morvik

#include "moc_feedback_submissions.cpp"
