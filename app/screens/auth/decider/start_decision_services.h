#pragma once
// What the start decision needs of the rest of the application, as one seam: the store's loads,
// the preferences, the exam state, the account service, push, locale, navigator, dialogs, clock.
// The process binds the real ones; tests record the calls.

#include "provider/api/question_calculator.h"
#include "utils/navigation/navigation_route.h"

#include "models/runtime/date_time.h"

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <exception>
#include <functional>
#include <optional>

namespace morvik {

// What the decision reads of the loaded learner.
struct LoadedLearner {
  bool insertFakeLearningData = false;
  std::optional<QString> ticketCode;
};

// Shared by every run of the process: which run is the latest, and whether the update page is due.
struct StartRunState {
  quint64 latestRun = 0;
  bool updateRequired = false;
};

class StartDecisionServices {
 public:
  virtual ~StartDecisionServices() = default;

  // The store.
  virtual QCoro::Task<qint64> getMinBuildNumber() = 0;  // GET "app/settings"
  virtual QCoro::Task<> getV2Languages() = 0;
  virtual QCoro::Task<> getV2Student() = 0;
  virtual std::optional<LoadedLearner> learner() const = 0;
  // The id of the store's language (current, else "de", else the first); none without languages.
  virtual std::optional<QString> languageId() const = 0;
  virtual QCoro::Task<> getV2StudentQuestionCatalogs() = 0;
  virtual QCoro::Task<> getV2StudentQuestionProgress() = 0;
  virtual QCoro::Task<> getV2StudentEducation() = 0;
  virtual QCoro::Task<> getV2StudentNotifications() = 0;
  virtual QCoro::Task<> getV2StudentLogbook() = 0;
  virtual QCoro::Task<> getV2StudentFeedbackOptionCategories() = 0;
  virtual QCoro::Task<> getV2StudentLearningResources() = 0;
  virtual QCoro::Task<> getV2ExamComputer(QString token) = 0;
  virtual QCoro::Task<> getV2ExamComputerOpenLearningSessions(QString token) = 0;
  virtual QCoro::Task<> getV2ExamComputerQuestionCatalogs(QString token) = 0;
  virtual QCoro::Task<QString> postV2AuthAuthToken(QString ticket) = 0;  // the returned token
  virtual QCoro::Task<> patchV2StudentLanguagePreferred(QString languageCode) = 0;
  virtual QCoro::Task<bool> getUserIsEmployee() = 0;  // GET "user"
  virtual QCoro::Task<> getUserCourses() = 0;
  virtual QCoro::Task<> getUserDrivingLessons() = 0;
  virtual QCoro::Task<> getEmployeeColleagues() = 0;
  virtual QCoro::Task<> putV2StudentFcmToken(QString token) = 0;
  virtual QCoro::Task<> resetLearnerState() = 0;
  virtual QuestionCalculator& questionCalculator() = 0;

  // Preferences, exam state, account service, push.
  virtual QCoro::Task<std::optional<QString>> authToken() = 0;
  virtual QCoro::Task<> setAuthToken(QString token) = 0;
  virtual QCoro::Task<> removeAuthToken() = 0;
  virtual bool examActivated() const = 0;
  // The host could not lock the desktop down, so exam mode is refused.
  virtual bool examLockDownRefused() const = 0;
  virtual QCoro::Task<QString> examCode() = 0;  // the exam-computer token; empty while not linked
  virtual bool isSignedIn() const = 0;
  virtual QCoro::Task<> signOut() = 0;
  // Fails with push::MissingPluginException where there is no push service.
  virtual QCoro::Task<std::optional<QString>> pushToken() = 0;

  // Locale.
  virtual QString preferredLanguageCode() const = 0;  // the system's first language, "de" without one
  virtual void setLocale(QString languageCode) = 0;
  // Whether the app has chosen the language in force (else it is the system's).
  virtual bool languageChosen() const = 0;
  // The language the app showed at the last run, kept in the preferences; none when there is none.
  virtual QCoro::Task<std::optional<QString>> lastDisplayLanguage() = 0;

  // Navigation: the replacement may throw.
  virtual void replaceRouteNamed(NavigationRoute route) = 0;
  virtual void clearAllAndNavigateNamed(NavigationRoute route) = 0;
  // The start screen gives way to a page that has no name.
  virtual void replaceWithPage(QString page, QVariantMap properties) = 0;
  // Replaces the start screen by the language choice; completes when that route has gone.
  virtual QCoro::Task<> showDifferentLanguageScreen() = 0;

  // Dialogs: neither is waited for. Texts are German source texts; "{name}" takes params' value.
  virtual void showNativeDialog(QString title, QString message, QVariantMap params, QString option,
                                std::function<void()> action) = 0;
  // The central error dialog; confirm may be empty.
  virtual void handleFailure(std::exception_ptr failure, std::function<void()> confirm) = 0;

  // Edition, build, clock, the process's run state.
  virtual bool mainEdition() const = 0;
  virtual QString editionTitle() const = 0;
  virtual qint64 buildNumber() const = 0;
  virtual DateTime now() const = 0;
  virtual StartRunState& runState() = 0;
};

}  // namespace morvik
