// The learner's own record, languages, sign-in token, education and notifications.

#include "api_provider.h"

#include "api_provider_support.h"
#include "provider/learning/learning_engine.h"

#include "models/runtime/model_clone.h"
#include "models/v2_driving_school.h"
#include "models/v2_white_label.h"
#include "notifications_service.h"
#include "preference_keys.h"

#include <algorithm>
#include <stdexcept>

namespace morvik {

Task<V2AuthToken> ApiProvider::postV2AuthAuthToken(const V2AuthPost& body) {
  V2AuthToken answer = co_await ApiProviderBase::postV2AuthAuthToken(body);
  // Thrown before anything is stored, so a token kept from an earlier sign-in is not overwritten
  // by an empty one.
  if (answer.token.isEmpty()) throw std::runtime_error("Sign-in failed: the answer carries no API token");
  // The write is awaited before the watchers are told, so one that reads the preference in
  // response finds the new token. A failed write is only logged, and the caller still gets the
  // answer.
  if (!co_await storage::Preferences::authToken().set(answer.token))
    qCWarning(lcApiProvider) << "the API token could not be kept beyond this session";
  notifyListeners();
  co_return answer;
}

Task<List<V2Language>> ApiProvider::getV2Languages() {
  co_return co_await fetchNotifyListeners(ApiProviderBase::getV2Languages(), [this](const List<V2Language>& list) {
    languages_ = models::cloneValue(list);
  });
}

Task<V2Student> ApiProvider::getV2Student() {
  co_return co_await fetchNotifyListeners(ApiProviderBase::getV2Student(), [this](const V2Student& record) {
    student_ = record.clone();
    // Points into the stored copy, so it holds only as long as student_ is not replaced; whatever
    // outlives this step is cloned from it.
    const V2DrivingSchool* school = student_->drivingSchool.get();
    questionCalculator().setDrivingSchool(school ? std::optional(school->clone()) : std::nullopt);
    setAppLanguage(student_->languageID);
    const V2WhiteLabel* label = school ? school->whiteLabel.get() : nullptr;
    // Both are cleared first because a record may bring no label, or just one of the two schemes;
    // otherwise colours of the previous record would remain.
    whiteLabelLightColorScheme_.reset();
    whiteLabelDarkColorScheme_.reset();
    if (label && label->lightColorScheme) whiteLabelLightColorScheme_ = label->lightColorScheme->clone();
    if (label && label->darkColorScheme) whiteLabelDarkColorScheme_ = label->darkColorScheme->clone();
    storeWhiteLabelSchemes();
  });
}

// Does nothing while no record is loaded, or once another main language or any secondary one is
// set. The id is taken by value, so the coroutine owns it across its suspension.
Task<void> ApiProvider::patchV2StudentLanguagePreferred(QString chosenLanguageId) {
  // Only a learner still on the default language takes the choice made while signing in.
  if (!student_ || student_->languageID != u"de" || student_->secondaryLanguageID) co_return;
  V2StudentLanguagePatch patch;
  patch.languageID = QStringLiteral("de");
  const auto chosen = std::find_if(languages_.begin(), languages_.end(),
                                   [&](const V2Language& language) { return language.id == chosenLanguageId; });
  // An id missing from languages_, which is also the case while that list is empty, sends plain
  // "de". For a listed "en", the exam flag decides: set, languageID becomes "en"; not set,
  // languageID stays "de" and secondaryLanguageID becomes "en".
  if (chosen != languages_.end()) {
    // The exam is held only in exam languages; any other becomes the translation beside German.
    if (chosen->supportedExamLanguage)
      patch.languageID = chosen->id;
    else
      patch.secondaryLanguageID = chosen->id;
  }
  co_await patchV2StudentLanguage(patch);
}

Task<std::shared_ptr<const QuestionCatalogSet>> ApiProvider::patchV2StudentLanguage(
    const V2StudentLanguagePatch& body) {
  // The local record and the app language change before the request goes out, so views switch
  // without waiting; the catalogues follow with a second notification.
  if (student_) {
    student_->languageID = body.languageID;
    student_->secondaryLanguageID = body.secondaryLanguageID;
  }
  setAppLanguage(body.languageID);
  notifyListeners();
  co_return co_await fetchNotifyListeners(asCatalogSet(ApiProviderBase::patchV2StudentLanguage(body)),
                                          [this](const std::shared_ptr<QuestionCatalogSet>& catalogs) {
                                            storeCatalogs(catalogs);
                                            // Started after storeCatalogs, so the answers are
                                            // worked out against the new catalogues. It runs
                                            // detached because this step is a plain function that
                                            // cannot await.
                                            detached(recomputeAnswersThenNotify(), "recomputing the answers");
                                          });
}

Task<V2StudentEducation> ApiProvider::getV2StudentEducation() {
  // Remembered before the request, so that a failure arriving after generation_ has moved on
  // leaves the newer state's flag alone.
  const quint64 started = generation_;
  std::exception_ptr failure;
  try {
    // The flag clears before the watchers hear of the view.
    co_return co_await fetchNotifyListeners(ApiProviderBase::getV2StudentEducation(),
                                            [this](const V2StudentEducation& record) {
                                              studentEducation_ = record.clone();
                                              // Goes up with each stored record, even if its
                                              // content equals the previous one.
                                              ++educationRevision_;
                                              educationLoading_ = false;
                                            });
  } catch (...) {
    failure = std::current_exception();
  }
  // A failed first load is announced too: the pages waiting on the flag show the failure.
  if (started == generation_ && educationLoading_) {
    educationLoading_ = false;
    notifyListeners();
  }
  // The caller still receives the original exception, but only after the flag is down and the
  // watchers have been told.
  std::rethrow_exception(failure);
}

Task<List<V2FeedbackOptionCategory>> ApiProvider::getV2StudentFeedbackOptionCategories() {
  co_return co_await fetchNotifyListeners(
      ApiProviderBase::getV2StudentFeedbackOptionCategories(),
      [this](const List<V2FeedbackOptionCategory>& list) { feedbackOptionCategories_ = models::cloneValue(list); });
}

Task<List<V2Notification>> ApiProvider::getV2StudentNotifications() {
  co_return co_await fetchNotifyListeners(
      ApiProviderBase::getV2StudentNotifications(),
      [this](const List<V2Notification>& list) { setNotifications(models::cloneValue(list)); });
}

Task<List<V2Notification>> ApiProvider::patchV2StudentNotificationsRead(const QString& topic,
                                                                        const V2NotificationReadPatch& body) {
  // The answer is taken as the complete new list and replaces the kept one, just as a fresh load
  // does.
  co_return co_await fetchNotifyListeners(
      ApiProviderBase::patchV2StudentNotificationsRead(topic, body),
      [this](const List<V2Notification>& list) { setNotifications(models::cloneValue(list)); });
}

Task<void> ApiProvider::clearNotifications() {
  const QString topic = push::wireName(push::ParsedRemoteMessageTopic::learnReminder);
  const auto isReminder = [&](const V2Notification& n) { return n.notificationTopic == topic; };
  if (std::none_of(notifications_.begin(), notifications_.end(), isReminder)) co_return;
  // Reminders that came in during a running clearing stay listed until a later call.
  if (clearingNotificationTopics_.contains(topic)) co_return;  // a clearing is under way
  // Has to come before the erase, which drops the ids needed here.
  for (const V2Notification& notification : notifications_)
    if (isReminder(notification)) push::NotificationsService::deleteNotification(notification.id);
  std::erase_if(notifications_, isReminder);
  // A watcher that calls clearNotifications again from this signal finds no reminder left and
  // returns at the first check.
  notifyListeners();
  // Inserted before the task is created, because a QCoro task starts running at the call: if it
  // finished at once, its remove would come before the insert and the topic would stay blocked.
  clearingNotificationTopics_.insert(topic);
  detached(markNotificationsRead(topic), "marking the reminders read");
}

// Takes the topic by value, since the task may outlive the caller's local string.
Task<void> ApiProvider::markNotificationsRead(QString topic) {
  const V2NotificationReadPatch everything;
  try {
    co_await patchV2StudentNotificationsRead(topic, everything);
  } catch (const std::exception& failure) {
    // A failure ends here because nobody awaits the task. The reminders stay gone locally until
    // another list from the server replaces the kept one.
    qCDebug(lcApiProvider) << "marking" << topic << "read failed:" << failure.what();
  }
  // Reached after success and after a caught failure alike; if the topic stayed in the set, later
  // calls of clearNotifications would return early.
  clearingNotificationTopics_.remove(topic);
}

// Sets the flag at once and returns the step that takes it back. Unsubscribing a topic that was on
// stores before = true and shows false; running the undo sets true again and notifies.
std::function<void()> ApiProvider::markSubscribed(const QString& topic, bool subscribed) {
  std::optional<bool> before;
  if (student_) {
    auto& topics = student_->notificationTopics;
    const auto it =
        std::find_if(topics.begin(), topics.end(), [&](const V2NotificationTopic& t) { return t.topic == topic; });
    // Without a record or a matching topic, before stays empty and the undo does nothing.
    if (it != topics.end()) before = std::exchange(it->subscribed, subscribed);
  }
  notifyListeners();
  return [this, topic, before] {
    // Looks the topic up afresh instead of keeping an iterator, as a reload may have replaced
    // student_ while the request was running.
    if (before) markSubscribed(topic, *before);
  };
}

Task<V2NotificationTopic> ApiProvider::putV2StudentNotificationTopicSubscription(const QString& topic) {
  // Called before the request is created, so views show the new state immediately. On success that
  // local flag stands; the answer itself goes only to the caller.
  auto undo = markSubscribed(topic, true);
  co_return co_await undoOnFailure(ApiProviderBase::putV2StudentNotificationTopicSubscription(topic), std::move(undo));
}

Task<V2NotificationTopic> ApiProvider::deleteV2StudentNotificationTopicSubscription(const QString& topic) {
  auto undo = markSubscribed(topic, false);
  co_return co_await undoOnFailure(ApiProviderBase::deleteV2StudentNotificationTopicSubscription(topic),
                                   std::move(undo));
}

}  // namespace morvik
