#pragma once
// The one store of server-side state: the signed-in learner, the legacy account, catalogues
// (through the learning engine), languages, notifications, the logbook, resources, the exam
// computer and the staff lists. Views watch `changed()`; the store changes only on the UI
// thread, in assign steps and in the local-first steps of its operations.

#include "api_provider_base.h"
#include "question_catalog_set.h"

#include "models/core/mapped_feature.h"
#include "models/localization.h"
#include "models/v2_color_scheme.h"
#include "utils/themes/app_theme.h"

#include <QSet>

class V2Question;

#include <functional>
#include <optional>

namespace morvik::net {
struct ReplayOutcome;
}

namespace morvik {

class LearningEngine;
class QuestionImagePrecacher;
class LogbookKilometers;
class ExamPasswordVerifier;
class AccountTraces;

// The store's neighbours; tests give recording fakes, the process the real ones.
struct ApiProviderServices {
  std::unique_ptr<LearningEngine> questionCalculator;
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
  // failed fetch reaches the caller unchanged: nothing is assigned and nobody is told. An
  // answer to a request started before the last resetLearnerState() is returned, not stored.
  template <class T, class Assign>
  Task<T> fetchNotifyListeners(Task<T> fetch, Assign assign) {
    const quint64 started = generation_;
    T result = co_await std::move(fetch);
    if (started == generation_) {
      assign(result);
      notifyListeners();
    }
    co_return result;
  }
  template <class Assign>
  Task<void> fetchNotifyListeners(Task<void> fetch, Assign assign) {
    const quint64 started = generation_;
    co_await std::move(fetch);
    if (started == generation_) {
      assign();
      notifyListeners();
    }
  }

  // Derived queries: they answer from the current fields and never send anything.
  const V2Language* language() const;
  std::optional<QString> localize(const ModelMap<QString, QString>& designations) const;
  std::optional<QString> localizeOld(const RelationList<Localization>& localizations) const;
  bool isFeatureEnabled(const MappedFeature& feature) const;
  bool isAnyFeatureEnabled(const std::vector<MappedFeature>& features) const;
  bool isEmployee() const;
  // The logo of the white label of the learner's school; empty without one or without a learner.
  QString learnerSchoolLogo() const;
  // The white label's scheme of the learner's school (or the one restored at start while no
  // learner is loaded) unless whitelabel is false; the default colours without a scheme.
  AppTheme lightTheme(const QString& fontFamily = {}, bool whitelabel = true) const;
  AppTheme darkTheme(const QString& fontFamily = {}, bool oled = false, bool whitelabel = true) const;
  bool canDecideQuestionCatalogVersion() const;
  bool isReviewDialogEnabled() const;
  Task<void> showReviewDialog();
  Task<bool> shouldShowFeedbackDialog();
  Task<bool> hasEventLogEntry(QString eventType);
  // Questions to practise next from the goal's studied exam models in the difficulties (all when
  // empty), paired with their partners; empty when nothing can be drawn.
  std::vector<V2Question*> calculateRecommendedQuestions(const QList<qint64>& difficultyIds, int amount) const;

  // Learner-bound state goes at sign-out, so nothing of one learner stays for the next: the
  // fields, the engine's catalogues and progress, and the account's cached answers and queued
  // writes. Await it before the credential is removed.
  Task<void> resetLearnerState();

  // Store operations: the endpoint methods whose results are kept or whose local copies change.
  Task<V2AuthToken> postV2AuthAuthToken(const V2AuthPost& body) override;
  Task<List<V2Language>> getV2Languages() override;
  Task<V2Student> getV2Student() override;
  Task<void> patchV2StudentLanguagePreferred(QString chosenLanguageId);
  // The catalogue operations hand out read-only access to the one set the store keeps.
  Task<std::shared_ptr<const QuestionCatalogSet>> patchV2StudentLanguage(const V2StudentLanguagePatch& body);
  Task<V2StudentEducation> getV2StudentEducation() override;
  Task<List<V2Notification>> getV2StudentNotifications() override;
  Task<List<V2Notification>> patchV2StudentNotificationsRead(const QString& topic,
                                                             const V2NotificationReadPatch& body) override;
  Task<void> clearNotifications();
  Task<V2NotificationTopic> putV2StudentNotificationTopicSubscription(const QString& topic) override;
  Task<V2NotificationTopic> deleteV2StudentNotificationTopicSubscription(const QString& topic) override;
  Task<List<V2FeedbackOptionCategory>> getV2StudentFeedbackOptionCategories() override;
  Task<std::shared_ptr<const QuestionCatalogSet>> getV2StudentQuestionCatalogs();
  Task<std::shared_ptr<const QuestionCatalogSet>> patchV2StudentQuestionCatalog(qint64 catalogId, qint64 versionId);
  Task<V2QuestionProgress> getV2StudentQuestionProgress() override;
  Task<void> postV2StudentQuestionAnswers(const V2QuestionAnswersPost& body) override;
  Task<void> putV2StudentQuestionSave(qint64 questionId, const V2SavedQuestionPut& body) override;
  Task<void> deleteV2StudentQuestionSave(qint64 questionId) override;
  Task<List<V2LearningResource>> getV2StudentLearningResources() override;
  Task<V2ExamComputer> getV2ExamComputer(const QString& token) override;
  Task<std::shared_ptr<const QuestionCatalogSet>> getV2ExamComputerQuestionCatalogs(const QString& token);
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
  Task<V2LogbookEntry> postV2StudentLogbookEntryWithSignatures(
      const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
      const std::optional<QByteArray>& studentSignature) override;
  Task<V2LogbookEntry> patchV2StudentLogbookEntryWithSignatures(
      const QString& entryId, const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
      const std::optional<QByteArray>& studentSignature) override;
  Task<V2LogbookEntry> deleteV2StudentLogbookEntry(const QString& entryId) override;

  // What a replay of the offline queue brought: the server's record of a creation that waited
  // replaces its stand-in; a write given up has the record it concerned loaded again, so that
  // the server's state shows.
  void applyReplayOutcome(const net::ReplayOutcome& outcome);

  // Stores the list and hands its length to the badge; tells nobody.
  void setNotifications(List<V2Notification> notifications);
  // The cached schemes of the last learner's school, restored at start before anyone is loaded.
  void setWhiteLabelLightColorScheme(V2ColorScheme scheme);
  void setWhiteLabelDarkColorScheme(V2ColorScheme scheme);

  // The fields, in the order of the store's table. Views read them; only the store's own
  // operations (and the two restoring setters above) change them.
  LearningEngine& questionCalculator() { return *services_.questionCalculator; }
  const LearningEngine& questionCalculator() const { return *services_.questionCalculator; }
  const std::optional<V2Student>& student() const { return student_; }
  // The learner's goal for the goal settings, which change it in place before they store it;
  // null without a learner.
  V2Goal* editableGoal() { return student_ ? student_->goal.get() : nullptr; }
  const std::optional<V2StudentEducation>& studentEducation() const { return studentEducation_; }
  const List<V2Notification>& notifications() const { return notifications_; }
  const QuestionCatalogSet& questionCatalogs() const { return *questionCatalogs_; }
  const List<V2Language>& languages() const { return languages_; }
  // Null without a logbook. A holder keeps what it was handed: a change makes a new logbook
  // while one is still held, so views may point into theirs.
  std::shared_ptr<const V2Logbook> logbook() const { return logbook_; }
  const List<V2LearningResource>& learningResources() const { return learningResources_; }
  // The held record, which the resource page marks as viewed; null when it is not held.
  V2LearningResource* editableLearningResource(const QString& id);
  const V2ExamComputer& examComputer() const { return examComputer_; }
  const List<V2LearningSession>& examComputerOpenLearningSessions() const { return examComputerOpenLearningSessions_; }
  const QSet<QString>& startedExamSessionIds() const { return startedExamSessionIds_; }
  bool educationLoading() const { return educationLoading_; }
  // Counts the education views stored, so that a page rebuilds what it derived only for a new one.
  quint64 educationRevision() const { return educationRevision_; }
  const List<V2FeedbackOptionCategory>& feedbackOptionCategories() const { return feedbackOptionCategories_; }
  const QSet<QString>& clearingNotificationTopics() const { return clearingNotificationTopics_; }
  const std::optional<V2ColorScheme>& whiteLabelLightColorScheme() const { return whiteLabelLightColorScheme_; }
  const std::optional<V2ColorScheme>& whiteLabelDarkColorScheme() const { return whiteLabelDarkColorScheme_; }
  const List<Employee>& colleagues() const { return colleagues_; }
  const std::optional<User>& user() const { return user_; }
  const List<Course>& courses() const { return courses_; }

 private:
  void setAppLanguage(const QString& languageId);
  // The held logbook to change in place, or a copy of it while someone holds the one handed
  // out; null without a logbook.
  V2Logbook* changeLogbook();
  // A car or companion whose creation waits in the offline queue, changed or deleted again.
  Task<V2LogbookCar> amendPendingCar(QString requestId, V2LogbookCar changed, net::Json body);
  Task<V2LogbookCompanion> amendPendingCompanion(QString requestId, V2LogbookCompanion changed, net::Json body);
  Task<void> withdrawPendingCreation(QString requestId);
  // The white-label preferences follow the learner's school (written, not waited for).
  void storeWhiteLabelSchemes() const;
  // The set replaces the held one and the engine indexes it.
  void storeCatalogs(std::shared_ptr<QuestionCatalogSet> catalogs);
  void precacheQuestionImages();
  Task<void> recomputeAnswersThenNotify();
  Task<void> markNotificationsRead(QString topic);
  // The local change of a write, then the notification; each gives what puts it back.
  std::function<void()> markSubscribed(const QString& topic, bool subscribed);
  std::function<void()> markSaved(qint64 questionId, std::optional<DateTime> savedAt);
  // The scheme the themes use, or null for the default colours.
  const V2ColorScheme* themeScheme(Brightness brightness, bool whitelabel) const;

  ApiProviderServices services_;
  // Counts the resets: a store step whose request started in an earlier one stores nothing.
  quint64 generation_ = 0;
  std::optional<V2Student> student_;
  std::optional<V2StudentEducation> studentEducation_;
  List<V2Notification> notifications_;
  std::shared_ptr<QuestionCatalogSet> questionCatalogs_;  // never null
  List<V2Language> languages_;
  std::shared_ptr<V2Logbook> logbook_;
  List<V2LearningResource> learningResources_;
  V2ExamComputer examComputer_;
  List<V2LearningSession> examComputerOpenLearningSessions_;
  QSet<QString> startedExamSessionIds_;
  bool educationLoading_ = true;
  quint64 educationRevision_ = 0;
  List<V2FeedbackOptionCategory> feedbackOptionCategories_;
  QSet<QString> clearingNotificationTopics_;
  std::optional<V2ColorScheme> whiteLabelLightColorScheme_;
  std::optional<V2ColorScheme> whiteLabelDarkColorScheme_;
  List<Employee> colleagues_;
  std::optional<User> user_;
  List<Course> courses_;
};

}  // namespace morvik
