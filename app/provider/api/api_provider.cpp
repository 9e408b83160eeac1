/*
 * Builds the store, empties it of one learner's data and holds the steps its operations share:
 * setting notifications, swapping catalogues, saving colour schemes and recomputing answers. The
 * catalogue set is shared by the store and the learning engine, so both are changed together in
 * storeCatalogs. Work whose result nobody needs, such as the badge and the preferences, is started
 * detached. A reset counts up the generation, which fetchNotifyListeners in the header compares to
 * discard late answers.
 */
#include "api_provider.h"

#include "account_traces.h"
#include "api_provider_support.h"
#include "exam_password_verifier.h"
#include "logbook_kilometers.h"
#include "provider/learning/learning_engine.h"
#include "question_image_precacher.h"

#include "intl_localizations.h"
#include "models/learning/learning_algorithm_placeholder.h"
#include "models/v2_driving_school.h"
#include "models/v2_learning_algorithm.h"
#include "notifications_service.h"
#include "preference_keys.h"

#include <nlohmann/json.hpp>

namespace morvik {

namespace {

// What exam-computer screens read before the station's record has arrived: empty names, every
// prompt off, and a school with no features that learns by the placeholder rules.
V2ExamComputer placeholderExamComputer() {
  V2ExamComputer computer;
  computer.drivingSchool = std::make_unique<V2DrivingSchool>();
  // Both nested pointers are filled, so a reader that follows school and algorithm does not meet
  // null before the real record arrives.
  computer.drivingSchool->learningAlgorithm = std::make_unique<V2LearningAlgorithm>(placeholderLearningAlgorithm());
  return computer;
}

QCoro::Task<> storeScheme(const storage::StringPreference& preference, std::optional<QString> json) {
  // Without a scheme the preference is removed, so an earlier school's colours are not restored at
  // the next start.
  if (json)
    co_await preference.set(*json);
  else
    co_await preference.remove();
}

std::optional<QString> jsonText(const std::optional<V2ColorScheme>& scheme) {
  if (!scheme) return std::nullopt;
  return QString::fromStdString(scheme->toJson().dump());
}

}  // namespace

ApiProvider::ApiProvider(ApiProviderServices services, net::HttpClient* client, QObject* parent)
    : ApiProviderBase(client, parent),
      services_(std::move(services)),
      questionCatalogs_(std::make_shared<QuestionCatalogSet>()),
      examComputer_(placeholderExamComputer()) {}

// Defined here because the services are held by unique_ptr to types the header just declares;
// destroying them needs the full types included above.
ApiProvider::~ApiProvider() = default;

void ApiProvider::setNotifications(List<V2Notification> notifications) {
  notifications_ = std::move(notifications);
  // The size is read from the field, since the parameter has been moved from.
  detached(push::NotificationsService::updateBadgeCount(int(notifications_.size())), "updating the badge");
}

Task<void> ApiProvider::resetLearnerState() {
  ++generation_;  // before the first wait: answers arriving meanwhile belong to the old learner
  // The fingerprint names the account by its credential, which the caller removes afterwards.
  const QString account = co_await services_.accountTraces->currentFingerprint();
  // From here to the notification nothing waits, so listeners see the cleared state as a whole.
  // Forgetting the stored traces comes last and does not delay the views.
  student_.reset();
  user_.reset();
  questionCalculator().setDrivingSchool(std::nullopt);
  questionCalculator().setQuestionProgress(V2QuestionProgress());
  // An empty set, not null: questionCatalogs() dereferences the pointer without a check.
  storeCatalogs(std::make_shared<QuestionCatalogSet>());
  setNotifications({});
  logbook_.reset();
  studentEducation_.reset();
  // Raised although no new education arrived, so that pages drop what they derived from the old
  // one.
  ++educationRevision_;
  educationLoading_ = true;
  learningResources_.clear();
  startedExamSessionIds_.clear();
  colleagues_.clear();
  courses_.clear();
  notifyListeners();
  co_await services_.accountTraces->forget(account);
}

void ApiProvider::setWhiteLabelLightColorScheme(V2ColorScheme scheme) {
  whiteLabelLightColorScheme_ = std::move(scheme);
}

void ApiProvider::setWhiteLabelDarkColorScheme(V2ColorScheme scheme) { whiteLabelDarkColorScheme_ = std::move(scheme); }

void ApiProvider::setAppLanguage(const QString& languageId) { IntlLocalizations::setLocale({languageId, {}, {}}); }

void ApiProvider::storeWhiteLabelSchemes() const {
  detached(storeScheme(storage::LocalStorage::whitelabelColorSchemeLight(), jsonText(whiteLabelLightColorScheme_)),
           "storing the light white-label scheme");
  detached(storeScheme(storage::LocalStorage::whitelabelColorSchemeDark(), jsonText(whiteLabelDarkColorScheme_)),
           "storing the dark white-label scheme");
}

void ApiProvider::storeCatalogs(std::shared_ptr<QuestionCatalogSet> catalogs) {
  questionCatalogs_ = std::move(catalogs);
  // Uses the field because the parameter is empty after the move.
  questionCalculator().updateCatalog(questionCatalogs_);
}

void ApiProvider::precacheQuestionImages() {
  const std::vector<V2Question*>& all = questionCalculator().allQuestions();
  // The set is passed along with the question pointers, which are copied into a list separate from
  // the engine's own.
  services_.imageCacheFiller->cacheQuestionImages(questionCatalogs_, {all.begin(), all.end()});
}

Task<void> ApiProvider::recomputeAnswersThenNotify() {
  // The answers are brought up to date before anyone is told, so views do not redraw from old
  // ones. If this throws, neither the notification nor the image caching happens.
  co_await questionCalculator().updateQuestionAnswers();
  notifyListeners();
  precacheQuestionImages();
}

}  // namespace morvik

#include "moc_api_provider.cpp"
