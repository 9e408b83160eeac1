/*
 * Runs what the home page does once after its first build: offers, launch link, launch message,
 * and the subscriptions to links, messages and quick actions. The offers follow one another in
 * offerInTurn() so that they do not overlap, while the other actions run beside them. The
 * coroutines hold the Shared state by shared_ptr, so it outlasts this object; the destructor
 * clears its alive flag, which they test after waiting. The subscriptions' handlers use this
 * directly and are therefore cancelled in the destructor.
 */
#include "home_start_actions.h"

#include "app_link_navigation_service.h"
#include "frame_quick_actions.h"
#include "preference_keys.h"
#include "models/runtime/model_clone.h"
#include "models/v2_question_catalog_version.h"
#include "models/v2_student.h"
#include "provider/api/api_provider.h"
#include "text_formats.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <exception>

namespace morvik {

Q_LOGGING_CATEGORY(lcHomeStart, "morvik.homepage.start")

namespace {

// A start action's failure is logged and ends only that action.
QCoro::Task<> logged(QCoro::Task<> action, const char* what) {
  try {
    // start() drops the tasks it gets from here, so an exception that left this coroutine would
    // reach nobody.
    co_await std::move(action);
  } catch (const std::exception& error) {
    qCInfo(lcHomeStart) << what << "failed:" << error.what();
  }
}

// Thrown, not returned, so that openIfUnseen() can tell an offer that never appeared from one that
// was made. Being a std::exception, it is of the kind logged() catches.
class HomePageGone : public std::runtime_error {
 public:
  HomePageGone() : std::runtime_error("the home page was closed first") {}
};

}  // namespace

HomeStartActions::HomeStartActions(HomeStartServices services)
    : shared_(std::make_shared<Shared>(Shared{std::move(services)})) {}

HomeStartActions::~HomeStartActions() {
  // Cleared before the subscriptions end: a coroutine that resumes later finds it false and leaves
  // the services alone, some of which point to the controller.
  shared_->alive = false;
  quickActions_.cancel();
  links_.cancel();
  foregroundMessages_.cancel();
  openedAppMessages_.cancel();
}

void HomeStartActions::start() {
  // A second call does nothing; it would otherwise subscribe again and repeat the offers.
  if (std::exchange(started_, true)) return;
  const HomeStartServices& services = shared_->services;
  // A QCoro task starts at once and runs on when its handle is dropped, so none of these calls
  // holds up the next.
  logged(offerInTurn(shared_), "the unsaved drives' offer");
  logged(markHomescreenSeen(), "marking the home screen seen");
  logged(AppLinkNavigationService::handleInitialUri(services.openLink, services.links), "the launch link");
  links_ = AppLinkNavigationService::handleIncomingLinks(services.openLink, services.links);
  foregroundMessages_ = push::NotificationsService::listenOnMessage(
      {}, [this](const push::ParsedRemoteMessage& message) { handleForegroundMessage(message); });
  logged(openInitialMessage(shared_), "the launch message");
  openedAppMessages_ = push::NotificationsService::listenOnMessageOpenedApp(
      {}, [this](const push::ParsedRemoteMessage& message) { handleMessageOpenApp(message); });
  quickActions_ = FrameQuickActions::instance().actionStream([this](const QString& action) { handleQuickAction(action); });
}

QCoro::Task<> HomeStartActions::offerInTurn(std::shared_ptr<Shared> shared) {
  // Wrapped in logged() on its own, so a failure among the dialogs does not cost the learner the
  // offer of the unsaved drives.
  QCoro::Task<> onceOnly = logged(offerOnceOnlyDialogs(shared), "the once-only offers");
  co_await std::move(onceOnly);
  if (!shared->alive || !shared->services.offerUnsavedDrives) co_return;
  QCoro::Task<> drives = shared->services.offerUnsavedDrives();
  co_await std::move(drives);
}

// Each task is made before it is awaited: GCC 12 destroys the temporaries of an expression that
// holds a co_await twice (here the actions' copies of the shared state).
QCoro::Task<> HomeStartActions::offerOnceOnlyDialogs(std::shared_ptr<Shared> shared) {
  // The actions are coroutines of their own taking the state by value, not capturing lambdas:
  // a lambda's captures are gone once the lambda is.
  QCoro::Task<bool> notifications =
      storage::Preferences::dialogNotificationPermission().openIfUnseen([shared] { return offerNotifications(shared); });
  // The result is not used: the catalog offer follows whether or not this dialog was shown.
  co_await std::move(notifications);
  if (!shared->alive || !shared->services.store->canDecideQuestionCatalogVersion()) co_return;
  // Built from the catalogs the store holds now, so a different set asks under a different key.
  const QString key = questionCatalogKey(shared->services.store->questionCatalogs());
  QCoro::Task<bool> catalogs =
      storage::Preferences::dialogSelectedQuestionCatalog().openIfUnseen(key, [shared] { return offerCatalogs(shared); });
  co_await std::move(catalogs);
}

QCoro::Task<> HomeStartActions::offerNotifications(std::shared_ptr<Shared> shared) {
  co_await shared->services.wait(kOfferDelay);
  // The delay leaves time for the page to close, and the dialog would then have no view to show
  // it.
  if (!shared->alive) throw HomePageGone();
  const NotificationPermission permission = shared->services.notificationPermission();
  // Undecided and plainly denied both lead to the dialog. The controller's default service reports
  // undecided, so the desktop shows it.
  if (permission != NotificationPermission::granted && permission != NotificationPermission::permanentlyDenied)
    co_await shared->services.showPushNotificationsDialog();
}

// Needs no condition after the delay beyond the page still being there: whether a catalog can be
// chosen was settled before the key was made.
QCoro::Task<> HomeStartActions::offerCatalogs(std::shared_ptr<Shared> shared) {
  co_await shared->services.wait(kOfferDelay);
  if (!shared->alive) throw HomePageGone();
  co_await shared->services.showQuestionCatalogDialog();
}

QCoro::Task<> HomeStartActions::markHomescreenSeen() {
  // The action is empty because the call is made for the mark alone. The lambda may be a coroutine
  // here since it captures nothing.
  QCoro::Task<bool> marked = storage::Preferences::dialogHomescreen().openIfUnseen([]() -> QCoro::Task<> { co_return; });
  co_await std::move(marked);
}

QCoro::Task<> HomeStartActions::openInitialMessage(std::shared_ptr<Shared> shared) {
  const std::optional<push::ParsedRemoteMessage> message = co_await push::NotificationsService::getInitialMessage();
  // The alive test comes first, since setTab() may lead into a controller that is gone.
  if (shared->alive && message && message->type == push::ParsedRemoteMessageTopic::learnReminder)
    shared->services.setTab(u"goal"_qs);
}

// Takes the store and not this, so a reload still under way does not need this object.
QCoro::Task<> HomeStartActions::reloadNotifications(ApiProvider* store) { co_await store->getV2StudentNotifications(); }

void HomeStartActions::handleForegroundMessage(const push::ParsedRemoteMessage& message) {
  ApiProvider& store = *shared_->services.store;
  const QString topicName = push::toCustomString(message.type);
  // Stays null without a student or when the message's topic is not among the student's; the
  // message is then not added locally, just reloaded.
  const V2NotificationTopic* topic = nullptr;
  if (store.student())
    for (const V2NotificationTopic& candidate : store.student()->notificationTopics)
      if (candidate.topic == topicName) {
        topic = &candidate;
        break;
      }
  const auto known = [&](const QString& id) {
    return std::any_of(store.notifications().begin(), store.notifications().end(),
                       [&](const V2Notification& notification) { return notification.id == id; });
  };
  // The id test keeps a message delivered twice, or already fetched, from being counted twice.
  if (message.notificationStoreId && topic && !known(*message.notificationStoreId)) {
    // Works on a copy and hands it back through setNotifications(), so the store's own list is not
    // changed behind its back.
    List<V2Notification> notifications = models::cloneValue(store.notifications());
    V2Notification added;
    added.id = *message.notificationStoreId;
    added.notificationTopic = topic->topic;
    // The time of arrival on this device stands in as the date until the reload below brings the
    // stored notification.
    added.date = DateTime::now().toLocal();
    notifications.push_back(std::move(added));
    store.setNotifications(std::move(notifications));
    // Tells the listeners now, so they need not wait for the reload or depend on its success.
    store.notifyListeners();
  }
  logged(reloadNotifications(&store), "reloading the notifications");
}

void HomeStartActions::handleMessageOpenApp(const push::ParsedRemoteMessage& message) {
  if (message.type == push::ParsedRemoteMessageTopic::learnReminder) shared_->services.setTab(u"goal"_qs);
}

void HomeStartActions::handleQuickAction(const QString& action) {
  if (action != u"action_practice"_qs) return;
  // Cut off, not rounded: 59.9 becomes 59 and stays in the middle band, with 20 questions of
  // difficulties 3 and 2.
  const int progress = int(std::trunc(shared_->services.totalProgress()));
  shared_->services.learnRecommended(defaultRecommendedAmount(progress), defaultDifficulties(progress));
}

// Joins each designation with the start days of its versions, in the set's order: one catalog with
// two versions gives three parts. A new version or another order therefore gives another key.
QString questionCatalogKey(const QuestionCatalogSet& catalogs) {
  QStringList parts;
  for (const V2QuestionCatalog& catalog : catalogs) {
    parts << catalog.designation;
    for (const V2QuestionCatalogVersion& version : catalog.versions) parts << kGermanDayFormat().format(version.validFrom);
  }
  return parts.join(u' ');
}

// Uses the same bands as defaultRecommendedAmount(): 29 gives difficulty 3 and 10 questions, 30
// gives 3 and 2 with 20, 60 gives the three levels with 30. A limit moved in one has to move in
// the other.
QList<int> defaultDifficulties(int percentage) {
  if (percentage <= 29) return {3};
  if (percentage <= 59) return {3, 2};
  return {3, 2, 1};
}

int defaultRecommendedAmount(int percentage) { return percentage < 30 ? 10 : percentage < 60 ? 20 : 30; }

}  // namespace morvik
