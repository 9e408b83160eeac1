#pragma once
// The one store of server-side state: the signed-in learner, the legacy account, catalogues
// (through the learning engine), languages, notifications, the logbook, resources, the exam
// computer and the staff lists. Views watch `changed()`; the store changes only on the UI
// thread, in assign steps and in the local-first steps of its operations.

#include "api_provider_base.h"

#include "models/core/mapped_feature.h"
#include "models/localization.h"
#include "models/v2_color_scheme.h"
#include "utils/themes/app_theme.h"

#include <QSet>

#include <functional>
#include <optional>

namespace morvik {

class QuestionCalculator;
class QuestionImagePrecacher;
class LogbookKilometers;
class ExamPasswordVerifier;
class AccountTraces;

// The store's neighbours; tests give recording fakes, the process the real ones.
struct ApiProviderServices {
  std::unique_ptr<QuestionCalculator> questionCalculator;
  std::unique_ptr<QuestionImagePrecacher> imageCacheFiller;
  std::unique_ptr<LogbookKilometers> logbookKilometers;
  std::unique_ptr<ExamPasswordVerifier> examPasswordVerifier;
  std::unique_ptr<AccountTraces> accountTraces;
};

class ApiProvider : public ApiProviderBase {
  Q_OBJECT

 public:
  explicit ApiProvider(ApiProviderServices services, net::HttpClient* client = nullptr, QObject* parent = nullptr);
  ~ApiProvider() override;

  // The process's store, created at first use with the real services.
  static ApiProvider& instance();

  // Awaits the fetch, runs the assign step on its result, notifies, returns the result. A
  // failed fetch reaches the caller unchanged: nothing is assigned and nobody is told.
  template <class T, class Assign>
  Task<T> fetchNotifyListeners(Task<T> fetch, Assign assign) {
    T result = co_await std::move(fetch);
    assign(result);
    notifyListeners();
    co_return result;
  }
  template <class Assign>
  Task<void> fetchNotifyListeners(Task<void> fetch, Assign assign) {
    co_await std::move(fetch);
    assign();
    notifyListeners();
  }

  // Derived queries: they answer from the current fields and never send anything.
  const V2Language* language() const;
  std::optional<QString> localize(const ModelMap<QString, QString>& designations) const;
  std::optional<QString> localizeOld(const RelationList<Localization>& localizations) const;
  bool isFeatureEnabled(const MappedFeature& feature) const;
  bool isAnyFeatureEnabled(const std::vector<MappedFeature>& features) const;
  bool isEmployee() const;
  // The white label's scheme of the learner's school (or the one restored at start while no
  // learner is loaded) unless whitelabel is false; the default colours without a scheme.
  AppTheme lightTheme(const QString& fontFamily = {}, bool whitelabel = true) const;
  AppTheme darkTheme(const QString& fontFamily = {}, bool oled = false, bool whitelabel = true) const;
  bool canDecideQuestionCatalogVersion() const;
  bool isReviewDialogEnabled() const;
  Task<void> showReviewDialog();
  Task<bool> shouldShowFeedbackDialog();
  Task<bool> hasEventLogEntry(const QString& eventType);

  // Learner-bound state goes at sign-out, so nothing of one learner stays for the next: the
  // fields, the engine's catalogues and progress, and the account's cached answers and queued
  // writes. Await it before the credential is removed.
  Task<void> resetLearnerState();

  // Store operations: the endpoint methods whose results are kept or whose local copies change.
  Task<V2AuthToken> postV2AuthAuthToken(const V2AuthPost& body) override;
  Task<List<V2Language>> getV2Languages() override;
  Task<V2Student> getV2Student() override;
  Task<void> patchV2StudentLanguagePreferred(const QString& chosenLanguageId);
  Task<List<V2QuestionCatalog>> patchV2StudentLanguage(const V2StudentLanguagePatch& body) override;
  Task<V2StudentEducation> getV2StudentEducation() override;
  Task<List<V2Notification>> getV2StudentNotifications() override;
  Task<List<V2Notification>> patchV2StudentNotificationsRead(const QString& topic,
                                                             const V2NotificationReadPatch& body) override;
  Task<void> clearNotifications();
  Task<V2NotificationTopic> putV2StudentNotificationTopicSubscription(const QString& topic) override;
  Task<V2NotificationTopic> deleteV2StudentNotificationTopicSubscription(const QString& topic) override;
  Task<List<V2FeedbackOptionCategory>> getV2StudentFeedbackOptionCategories() override;
  Task<List<V2QuestionCatalog>> getV2StudentQuestionCatalogs() override;
  Task<List<V2QuestionCatalog>> patchV2StudentQuestionCatalog(qint64 catalogId, qint64 versionId) override;
  Task<V2QuestionProgress> getV2StudentQuestionProgress() override;
  Task<void> postV2StudentQuestionAnswers(const V2QuestionAnswersPost& body) override;
  Task<void> putV2StudentQuestionSave(qint64 questionId, const V2SavedQuestionPut& body) override;
  Task<void> deleteV2StudentQuestionSave(qint64 questionId) override;
  Task<List<V2LearningResource>> getV2StudentLearningResources() override;
  Task<V2ExamComputer> getV2ExamComputer(const QString& token) override;
  Task<List<V2QuestionCatalog>> getV2ExamComputerQuestionCatalogs(const QString& token) override;
  Task<List<V2LearningSession>> getV2ExamComputerOpenLearningSessions(const QString& token) override;
  Task<void> patchV2ExamComputerStart(const QString& sessionId, const V2ExamComputerLearningSessionPatchStart& body,
                                      const QString& token) override;
  Task<User> getUser() override;
  Task<List<DrivingLesson>> getUserDrivingLessons() override;
  Task<List<Course>> getUserCourses() override;
  Task<List<Employee>> getEmployeeColleagues() override;

  // The logbook mirror: every change of cars, companions and entries is applied to `logbook`
  // (after the answer; a deleted entry before its request), and the kilometres are recalculated
  // after every change of the entries.
  Task<V2Logbook> getV2StudentLogbook() override;
  Task<V2LogbookCar> postV2StudentLogbookCar(const V2LogbookCarPut& body) override;
  Task<V2LogbookCar> patchV2StudentLogbookCar(const QString& carId, const V2LogbookCarPut& body) override;
  Task<void> deleteV2StudentLogbookCar(const QString& carId) override;
  Task<V2LogbookCompanion> postV2StudentLogbookCompanion(const V2LogbookCompanionPut& body) override;
  Task<V2LogbookCompanion> patchV2StudentLogbookCompanion(const QString& companionId,
                                                          const V2LogbookCompanionPut& body) override;
  Task<V2LogbookCompanion> deleteV2StudentLogbookCompanion(const QString& companionId) override;
  Task<V2LogbookEntry> postV2StudentLogbookEntryWithSignatures(const V2LogbookEntryPut& body,
                                                               const std::optional<QByteArray>& companionSignature,
                                                               const std::optional<QByteArray>& studentSignature) override;
  Task<V2LogbookEntry> patchV2StudentLogbookEntryWithSignatures(
      const QString& entryId, const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
      const std::optional<QByteArray>& studentSignature) override;
  Task<V2LogbookEntry> deleteV2StudentLogbookEntry(const QString& entryId) override;

  // Stores the list and hands its length to the badge; tells nobody.
  void setNotifications(List<V2Notification> notifications);
  const List<V2Notification>& notifications() const { return notifications_; }

  // The fields, in the order of the store's table; views read them, the store writes them.
  QuestionCalculator& questionCalculator() { return *services_.questionCalculator; }
  std::optional<V2Student> student;
  std::optional<V2StudentEducation> studentEducation;
  List<V2QuestionCatalog> questionCatalogs;
  List<V2Language> languages;
  std::optional<V2Logbook> logbook;
  List<V2LearningResource> learningResources;
  V2ExamComputer examComputer;
  List<V2LearningSession> examComputerOpenLearningSessions;
  QSet<QString> startedExamSessionIds;
  bool educationLoading = true;
  List<V2FeedbackOptionCategory> feedbackOptionCategories;
  QSet<QString> clearingNotificationTopics;
  std::optional<V2ColorScheme> whiteLabelLightColorScheme;
  std::optional<V2ColorScheme> whiteLabelDarkColorScheme;
  List<Employee> colleagues;
  std::optional<User> user;
  List<Course> courses;

 private:
  void setAppLanguage(const QString& languageId);
  // The white-label preferences follow the learner's school (written, not waited for).
  void storeWhiteLabelSchemes() const;
  // questionCatalogs := a copy of the list, indexed by the engine.
  void storeCatalogs(const List<V2QuestionCatalog>& catalogs);
  void precacheQuestionImages();
  Task<void> recomputeAnswersThenNotify();
  Task<void> markNotificationsRead(QString topic);
  // The local change of a write, then the notification; each gives what puts it back.
  std::function<void()> markSubscribed(const QString& topic, bool subscribed);
  std::function<void()> markSaved(qint64 questionId, std::optional<DateTime> savedAt);
  // The scheme the themes use, or null for the default colours.
  const V2ColorScheme* themeScheme(Brightness brightness, bool whitelabel) const;

  ApiProviderServices services_;
  List<V2Notification> notifications_;
};

}  // namespace morvik
