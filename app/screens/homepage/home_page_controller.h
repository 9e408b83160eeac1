#pragma once
// The home page: the drawer's destinations from the store, the selected one, the nested
// navigator beside the drawer, and the start actions. Follows every change of the store; the
// destinations change in place, so the page shown stays.

#include "destination_list_model.h"
#include "desktop_navigator_provider.h"
#include "home_start_actions.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace morvik {

class ApiProvider;
class Navigator;

struct HomePageServices {
  ApiProvider* store = nullptr;
  Navigator* rootNavigator = nullptr;
  // The start actions' neighbours; those left empty get the process's own.
  HomeStartServices start;
};

class HomePageController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool hasLearner READ hasLearner NOTIFY storeChanged)
  Q_PROPERTY(bool hasModules READ hasModules NOTIFY storeChanged)
  Q_PROPERTY(morvik::DestinationListModel* destinations READ destinations CONSTANT)
  Q_PROPERTY(QString currentTab READ currentTab NOTIFY currentTabChanged)
  Q_PROPERTY(QStringList visitedTabs READ visitedTabs NOTIFY currentTabChanged)
  Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
  // Unread learning reminders, on the goal entry.
  Q_PROPERTY(int goalBadgeCount READ goalBadgeCount NOTIFY goalBadgeCountChanged)
  Q_PROPERTY(morvik::DesktopNavigatorProviderState* desktopNavigator READ desktopNavigator CONSTANT)

 public:
  // The process's store and root navigator.
  explicit HomePageController(QObject* parent = nullptr);
  explicit HomePageController(HomePageServices services, QObject* parent = nullptr);
  ~HomePageController() override;

  bool hasLearner() const { return hasLearner_; }
  bool hasModules() const { return hasModules_; }
  DestinationListModel* destinations() { return &destinations_; }
  QString currentTab() const { return currentTab_; }
  QStringList visitedTabs() const { return visitedTabs_; }
  int selectedIndex() const;
  int goalBadgeCount() const { return goalBadgeCount_; }
  DesktopNavigatorProviderState* desktopNavigator() { return &desktopNavigator_; }
  HomeStartActions& startActions() { return *startActions_; }

  // Selects the destination and shows its first page beside the drawer, in place of everything
  // the nested navigator held.
  Q_INVOKABLE void setTab(const QString& key);
  // The home page's route on the root navigator: a back request there closes the top page of
  // the nested navigator while it has one to go back to, and the route leaves only when every
  // page of the nested navigator lets it.
  Q_INVOKABLE void guardBackRequests(int routeId);
  // Once per home page, after its first build.
  Q_INVOKABLE void runStartActions();
  // The view reports that a dialog asked for through dialogRequested() has closed.
  Q_INVOKABLE void dialogClosed(const QString& name);
  // The answer to unsavedDriveOffered(): "resume", "discard", or anything else to keep it for later.
  Q_INVOKABLE void answerUnsavedDrive(const QString& choice);
  // The drawer column's colour: the surface tinted at elevation 3.
  Q_INVOKABLE QColor drawerColor(const QColor& surface, const QColor& tint) const;

 signals:
  void storeChanged();
  void currentTabChanged();
  void selectedIndexChanged();
  void goalBadgeCountChanged();
  // "PushNotifications" or "QuestionCatalogDialog": the view shows it and reports its closing.
  void dialogRequested(const QString& name);
  void dialogFinished(const QString& name);
  // Recommended practice could not open: the information dialog to show.
  void infoRequested(const QString& title, const QString& text);
  // A drive the learner left unsaved, as the offer to go on with it describes it.
  void unsavedDriveOffered(const QString& description);
  void unsavedDriveAnswered(const QString& choice);

 private:
  void refresh();
  HomeStartServices completed(HomeStartServices start);
  QCoro::Task<> showDialog(QString name);
  // Each of the learner's kept drives in turn: "Fortsetzen" opens the editor on it in the
  // logbook, "Verwerfen" deletes it.
  static QCoro::Task<> switchTab(QPointer<HomePageController> self, QString key);
  static QCoro::Task<> offerUnsavedDrives(QPointer<HomePageController> self);
  static QCoro::Task<> resumeDrive(QPointer<HomePageController> self, QString path);

  ApiProvider* store_;
  Navigator* rootNavigator_;
  DestinationListModel destinations_;
  DesktopNavigatorProviderState desktopNavigator_;
  std::unique_ptr<HomeStartActions> startActions_;
  bool hasLearner_ = false;
  bool hasModules_ = false;
  bool firstTabChosen_ = false;
  QString currentTab_;
  QStringList visitedTabs_;
  int goalBadgeCount_ = 0;
  int shownSelectedIndex_ = -1;
};

// What the drawer shows of the store.
DestinationInputs destinationInputsOf(ApiProvider& store);
// The store's notifications whose topic is one of the wire names.
int countNotifications(const ApiProvider& store, const QStringList& topics);

}  // namespace morvik
