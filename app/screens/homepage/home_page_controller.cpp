/*
 * Keeps the drawer, the selected tab and the nested navigator in step with the store, and supplies
 * the start actions with what they need. A store change runs refresh(), which rebuilds the
 * destinations and compares old and new values before it signals. A tab change goes through
 * switchTab(), which asks the open pages before it touches any state. Dialogs belong to the view:
 * a coroutine emits a request and then waits for the signal that carries the answer. The
 * controller can be destroyed during such a wait, so these coroutines hold it through a QPointer.
 */
#include "home_page_controller.h"

#include "app_link_navigation_service.h"
#include "drive_draft.h"
#include "models/core/mapped_feature.h"
#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"
#include "recommended_practice.h"
#include "root_navigator.h"
#include "screens/question/exam_model_info.h"
#include "utils/themes/surface_tint.h"

#include "models/v2_exam_model.h"
#include "models/v2_goal.h"
#include "models/v2_student.h"

#include <QLoggingCategory>
#include <qcorosignal.h>
#include <qcorotimer.h>

#include <algorithm>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcHomePage, "morvik.homepage")

constexpr double kDrawerElevation = 3;

// The destination travels with its route: the nested navigator's view puts a destination
// scope around the page.
QCoro::Task<bool> nestedPagesMayLeave(QPointer<DesktopNavigatorProviderState> state) {
  // A navigator that is already gone has no pages left that could object.
  if (!state) co_return true;
  co_return co_await state->navigator()->mayLeaveAll();
}

PageRoute destinationRoute(const Destination& destination) {
  PageRoute route = materialPageRoute(destination.page, destination.arguments);
  route.properties.insert(u"destination"_qs, QVariantMap{{u"key"_qs, destination.key},
                                                         {u"label"_qs, destination.label},
                                                         {u"labelTranslated"_qs, destination.labelTranslated}});
  return route;
}

}  // namespace

// Reads the store afresh at each call and keeps nothing, so the result is a snapshot; refresh()
// calls it again after a change. The models keep the engine's order, which becomes their order in
// the drawer.
DestinationInputs destinationInputsOf(ApiProvider& store) {
  DestinationInputs inputs;
  inputs.employee = store.isEmployee();
  inputs.drivingSchoolTab = store.isFeatureEnabled(MappedFeature::drivingSchoolTabStudents);
  inputs.logbook = store.isFeatureEnabled(MappedFeature::logbook);
  LearningEngine& engine = store.questionCalculator();
  for (const V2ExamModel* model : engine.index().examModels) {
    const ExamModelInfo info = additionalInfo(*model);
    inputs.examModels.push_back({model->id, info.descriptionSource, info.translatable, info.iconPath});
  }
  inputs.hasSavedQuestions = !engine.savedQuestions().empty();
  return inputs;
}

int countNotifications(const ApiProvider& store, const QStringList& topics) {
  return int(std::count_if(store.notifications().begin(), store.notifications().end(),
                           [&](const V2Notification& notification) { return topics.contains(notification.notificationTopic); }));
}

HomePageController::HomePageController(QObject* parent)
    : HomePageController(HomePageServices{&ApiProvider::instance(), &rootNavigator(), {}}, parent) {}

HomePageController::HomePageController(HomePageServices services, QObject* parent)
    : QObject(parent), store_(services.store), rootNavigator_(services.rootNavigator) {
  // completed() reads store_ and rootNavigator_, so both must be set before this. Nothing runs
  // yet: the actions wait for runStartActions().
  startActions_ = std::make_unique<HomeStartActions>(completed(std::move(services.start)));
  // switchTab() reaches the nested navigator through this key, not through the member; the
  // destructor detaches it again.
  HomePageScreen::desktopNavigatorProviderKey().attach(&desktopNavigator_);
  connect(store_, &ApiProviderBase::changed, this, &HomePageController::refresh);
  // The store may have been filled before the connection was made, so its present state is taken
  // over once by hand.
  refresh();
}

HomePageController::~HomePageController() {
  // The subscriptions end before the navigator they may push onto.
  startActions_.reset();
  HomePageScreen::desktopNavigatorProviderKey().detach(&desktopNavigator_);
}

// Fills just the members left empty, so a caller can replace single services and keep the rest.
// The store comes first because the start actions use it without a check of their own.
HomeStartServices HomePageController::completed(HomeStartServices start) {
  if (!start.store) start.store = store_;
  if (!start.links) start.links = &AppLinkNavigationService::appLinks();
  if (!start.wait) start.wait = [](std::chrono::milliseconds delay) { return QCoro::sleepFor(delay); };
  // The desktop has no permission to ask for: it counts as not decided, once per installation.
  if (!start.notificationPermission) start.notificationPermission = [] { return NotificationPermission::notDetermined; };
  if (!start.showPushNotificationsDialog)
    start.showPushNotificationsDialog = [this] { return showDialog(u"PushNotifications"_qs); };
  if (!start.showQuestionCatalogDialog)
    start.showQuestionCatalogDialog = [this] { return showDialog(u"QuestionCatalogDialog"_qs); };
  // Holds the store and the root navigator rather than this, so opening a link does not depend on
  // the controller still being there.
  if (!start.openLink)
    start.openLink = [store = store_, root = rootNavigator_](const QString& link) {
      AppLinkNavigationService::navigate(*root, *store, link);
    };
  if (!start.setTab) start.setTab = [this](const QString& key) { setTab(key); };
  // The coroutine gets its own QPointer, which turns null when the controller goes; it tests that
  // after its waits.
  if (!start.offerUnsavedDrives)
    start.offerUnsavedDrives = [self = QPointer<HomePageController>(this)] { return offerUnsavedDrives(self); };
  if (!start.totalProgress)
    start.totalProgress = [store = store_] {
      // Without a student or a goal the progress is 0, and the practice quick action then asks for
      // 10 questions of difficulty 3.
      const std::optional<V2Student>& student = store->student();
      return student && student->goal ? store->questionCalculator().totalPercentage(student->goal->examModelSettings)
                                      : 0.0;
    };
  if (!start.learnRecommended)
    start.learnRecommended = [this](int count, QList<int> difficulties) {
      const std::optional<RecommendedInfo> info = learnRecommended(*store_, *rootNavigator_, true, difficulties, count);
      if (info) emit infoRequested(info->title, info->text);
    };
  return start;
}

QCoro::Task<> HomePageController::showDialog(QString name) {
  QPointer<HomePageController> self(this);
  // The wait begins after this emit returns, so the view has to report the closing later and not
  // from inside the slot that handles the request.
  emit dialogRequested(name);
  // One signal serves the dialogs together: the closing of a different one sends the loop round
  // again.
  while (self) {
    const QString closed = co_await qCoro(this, &HomePageController::dialogFinished);
    if (closed == name) co_return;
  }
}

// Has to carry the name that was requested, otherwise the matching showDialog() goes on waiting.
void HomePageController::dialogClosed(const QString& name) { emit dialogFinished(name); }

void HomePageController::answerUnsavedDrive(const QString& choice) { emit unsavedDriveAnswered(choice); }

QCoro::Task<> HomePageController::offerUnsavedDrives(QPointer<HomePageController> self) {
  if (!self || !self->store_->student()) co_return;
  const std::vector<Destination>& destinations = self->destinations_.destinations();
  // Resuming a drive switches to the logbook tab, so there is no offer when the drawer lacks that
  // entry.
  if (std::none_of(destinations.begin(), destinations.end(), [](const Destination& d) { return d.key == u"logbook"_qs; }))
    co_return;
  // A list of its own, read once: it stays valid across the waits and while drafts are removed
  // from the folder.
  const std::vector<DriveDraft> drafts = drive_drafts::of(drive_drafts::folder(), self->store_->student()->id);
  for (const DriveDraft& draft : drafts) {
    emit self->unsavedDriveOffered(drive_drafts::description(draft));
    const QString choice = co_await qCoro(self.data(), &HomePageController::unsavedDriveAnswered);
    // The page may have closed while the question was open; the draft then stays where it is.
    if (!self) co_return;
    // Any other answer falls through both branches: the draft is kept and the next one is offered.
    // "resume" ends the round, so the drafts after it are left for a later offer.
    if (choice == u"discard"_qs) {
      drive_drafts::remove(draft.path);
    } else if (choice == u"resume"_qs) {
      // Made before it is awaited: GCC 12 destroys the temporaries of an expression that holds a
      // co_await twice.
      QCoro::Task<> resumed = resumeDrive(self, draft.path);
      co_await std::move(resumed);
      co_return;
    }
  }
}

QCoro::Task<> HomePageController::resumeDrive(QPointer<HomePageController> self, QString path) {
  self->setTab(u"logbook"_qs);
  // The editor opens on the logbook, which the tab is only starting to load.
  ApiProvider* store = self->store_;
  // Loaded here just when the store has no logbook yet. The store pointer was copied out
  // beforehand because self may be null after the wait. A failed load is logged and the editor is
  // still opened.
  if (!store->logbook()) {
    try {
      co_await store->getV2StudentLogbook();
    } catch (const std::exception& error) {
      qCWarning(lcHomePage) << "the logbook for the kept drive did not load:" << error.what();
    }
  }
  if (self) self->desktopNavigator_.push(u"LogbookEntryScreen"_qs, {{u"draft"_qs, path}});
}

int HomePageController::selectedIndex() const { return selectedIndexOf(destinations_.destinations(), currentTab_); }

void HomePageController::refresh() {
  // The old values are kept for the comparison below, so that storeChanged() goes out just when
  // one of the two has flipped.
  const bool hadLearner = hasLearner_;
  const bool hadModules = hasModules_;
  hasLearner_ = store_->student().has_value();
  if (hasLearner_) {
    const DestinationInputs inputs = destinationInputsOf(*store_);
    hasModules_ = !inputs.examModels.empty();
    // The start tab depends on the learner's features, so it is chosen when a learner is first
    // there, and once: later store changes must not pull the user off the current tab.
    if (!firstTabChosen_) {
      firstTabChosen_ = true;
      currentTab_ = firstTabOf(inputs);
      visitedTabs_ = {currentTab_};
      emit currentTabChanged();
    }
    destinations_.setDestinations(buildDestinations(inputs));
  } else {
    // The destinations stay as they were while there is no learner; the flags tell the view.
    hasModules_ = false;
  }
  if (hadLearner != hasLearner_ || hadModules != hasModules_) emit storeChanged();
  const int badge = countNotifications(*store_, {push::toCustomString(push::ParsedRemoteMessageTopic::learnReminder)});
  if (badge != goalBadgeCount_) {
    goalBadgeCount_ = badge;
    emit goalBadgeCountChanged();
  }
  // The index can move while the tab stays. With nothing but the fixed entries "goal" is at 3; one
  // exam model added above puts it at 4. The comparison is with the last index announced, which
  // starts at -1, so the first refresh signals too.
  if (selectedIndex() != shownSelectedIndex_) {
    shownSelectedIndex_ = selectedIndex();
    emit selectedIndexChanged();
  }
}

// Starts the switch and returns; when a page has to be asked first, currentTab() still holds the
// old key at that moment.
void HomePageController::setTab(const QString& key) { switchTab(this, key); }

QCoro::Task<> HomePageController::switchTab(QPointer<HomePageController> self, QString key) {
  // The pages beside the drawer go: they are asked first, and the drawer keeps its entry when one
  // stays.
  DesktopNavigatorProviderState* shown = HomePageScreen::desktopNavigatorProviderKey().currentState();
  if (shown) {
    const bool mayLeave = co_await shown->navigator()->mayLeaveAll();
    // A refusal and a controller destroyed during the wait both end here, before any state has
    // changed.
    if (!mayLeave || !self) co_return;
  }
  self->currentTab_ = key;
  // Keeps the order of first visits, each key once.
  if (!self->visitedTabs_.contains(key)) self->visitedTabs_.append(key);
  emit self->currentTabChanged();
  if (self->selectedIndex() != self->shownSelectedIndex_) {
    self->shownSelectedIndex_ = self->selectedIndex();
    emit self->selectedIndexChanged();
  }
  // Looked up after the wait, because a refresh in the meantime may have rebuilt the list.
  const std::vector<Destination>& destinations = self->destinations_.destinations();
  const auto found = std::find_if(destinations.begin(), destinations.end(),
                                  [&](const Destination& destination) { return destination.key == key; });
  // A key without an entry still becomes the current tab, with index 0 selected, but the nested
  // navigator keeps its pages.
  if (found == destinations.end()) co_return;
  // The predicate accepts no page as a stopping point, so the earlier ones go and the new route is
  // alone. The removal is forced because the pages have already been asked above.
  if (DesktopNavigatorProviderState* state = HomePageScreen::desktopNavigatorProviderKey().currentState())
    state->pushAndRemoveUntil(destinationRoute(*found), [](int) { return false; }, Navigator::Removal::forced);
}

void HomePageController::guardBackRequests(int routeId) {
  // The guards are stored in the root navigator and may outlast this controller, so they hold a
  // QPointer to the nested navigator. False means that there was nothing to close here.
  rootNavigator_->setBackGuard(routeId, [state = QPointer<DesktopNavigatorProviderState>(&desktopNavigator_)] {
    if (!state || !state->canPop()) return false;
    state->pop();
    return true;
  });
  rootNavigator_->setLeaveGuard(routeId, [state = QPointer<DesktopNavigatorProviderState>(&desktopNavigator_)] {
    return nestedPagesMayLeave(state);
  });
}

void HomePageController::runStartActions() { startActions_->start(); }

QColor HomePageController::drawerColor(const QColor& surface, const QColor& tint) const {
  const auto alpha = color::Argb(qRound(surfaceTintOpacity(kDrawerElevation) * 255));
  // Replaces the tint's own alpha with the elevation's opacity. An opacity of 0.2 would give 51,
  // turning a tint of 0xFF112233 into 0x33112233 before it is blended over the surface.
  const color::Argb tinted = (alpha << 24) | (tint.rgba() & 0x00FFFFFFu);
  return QColor::fromRgba(alphaBlend(tinted, surface.rgba()));
}

}  // namespace morvik

#include "moc_home_page_controller.cpp"
