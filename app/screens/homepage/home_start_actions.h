#pragma once
// What the home page does once after its first build: the once-only offers, the deep links,
// the push-message hooks and the quick actions. Each runs as a task of its own whose failure
// is logged and stops nothing else; the subscriptions end with the home page.

#include "notifications_service.h"
#include "provider/api/question_catalog_set.h"
#include "text_listeners.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace morvik {

class ApiProvider;
class AppLinks;

enum class NotificationPermission { notDetermined, granted, denied, permanentlyDenied };

struct HomeStartServices {
  ApiProvider* store = nullptr;
  AppLinks* links = nullptr;
  std::function<QCoro::Task<>(std::chrono::milliseconds)> wait;
  std::function<NotificationPermission()> notificationPermission;
  // Each completes when its dialog has closed.
  std::function<QCoro::Task<>()> showPushNotificationsDialog;
  std::function<QCoro::Task<>()> showQuestionCatalogDialog;
  // Opens a link's page over the whole window.
  std::function<void(const QString& link)> openLink;
  std::function<void(const QString& key)> setTab;
  // The goal's total progress, 0 to 100.
  std::function<double()> totalProgress;
  std::function<void(int count, QList<int> difficulties)> learnRecommended;
  // Offers the drives the learner left unsaved, after the once-only offers; completes when done.
  std::function<QCoro::Task<>()> offerUnsavedDrives;
};

class HomeStartActions {
 public:
  static constexpr std::chrono::milliseconds kOfferDelay{700};

  explicit HomeStartActions(HomeStartServices services);
  // Ends the quick-action, link, foreground-message and opened-application subscriptions, in
  // this order; a pending offer finds its page gone and shows nothing.
  ~HomeStartActions();

  void start();

  void handleForegroundMessage(const push::ParsedRemoteMessage& message);
  void handleMessageOpenApp(const push::ParsedRemoteMessage& message);
  void handleQuickAction(const QString& action);

 private:
  struct Shared {
    HomeStartServices services;
    bool alive = true;
  };

  // The once-only offers, then the unsaved drives, one dialog after the other.
  static QCoro::Task<> offerInTurn(std::shared_ptr<Shared> shared);
  static QCoro::Task<> offerOnceOnlyDialogs(std::shared_ptr<Shared> shared);
  static QCoro::Task<> offerNotifications(std::shared_ptr<Shared> shared);
  static QCoro::Task<> offerCatalogs(std::shared_ptr<Shared> shared);
  static QCoro::Task<> markHomescreenSeen();
  static QCoro::Task<> openInitialMessage(std::shared_ptr<Shared> shared);
  static QCoro::Task<> reloadNotifications(ApiProvider* store);

  std::shared_ptr<Shared> shared_;
  TextSubscription quickActions_;
  TextSubscription links_;
  push::MessageSubscription foregroundMessages_;
  push::MessageSubscription openedAppMessages_;
  bool started_ = false;
};

// The question-catalogue dialog's key: each catalogue's designation and its versions' start
// dates ("dd.MM.yyyy"), in order, joined with single spaces.
QString questionCatalogKey(const QuestionCatalogSet& catalogs);
// The difficulties recommended practice starts with at a progress (whole percent).
QList<int> defaultDifficulties(int percentage);
// The amount of questions recommended practice starts with at a progress (whole percent).
int defaultRecommendedAmount(int percentage);

}  // namespace morvik
