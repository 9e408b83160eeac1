// The exam computer: its record, catalogues and open sessions.

#include "api_provider.h"

#include "api_provider_support.h"

#include "exam_password_verifier.h"
#include "provider/learning/learning_engine.h"

#include "models/runtime/model_clone.h"
#include "models/v2_driving_school.h"

namespace morvik {

Task<V2ExamComputer> ApiProvider::getV2ExamComputer(const QString& token) {
  // The supervisor password goes to the station's check only; neither the stored record nor
  // the caller's copy holds it. An answer without one (a null text) keeps the check as it is:
  // only an explicit empty text means "no password".
  ReceivedExamComputer received =
      co_await fetchNotifyListeners(receiveV2ExamComputer(token), [this](ReceivedExamComputer& answer) {
        if (!answer.adminPassword.isNull()) services_.examPasswordVerifier->setPassword(std::move(answer.adminPassword));
        examComputer_ = answer.computer.clone();
      });
  co_return std::move(received.computer);
}

Task<std::shared_ptr<const QuestionCatalogSet>> ApiProvider::getV2ExamComputerQuestionCatalogs(const QString& token) {
  co_return co_await fetchNotifyListeners(asCatalogSet(ApiProviderBase::getV2ExamComputerQuestionCatalogs(token)),
                                          [this](const std::shared_ptr<QuestionCatalogSet>& catalogs) {
                                            storeCatalogs(catalogs);
                                            precacheQuestionImages();
                                          });
}

Task<List<V2LearningSession>> ApiProvider::getV2ExamComputerOpenLearningSessions(const QString& token) {
  co_return co_await fetchNotifyListeners(ApiProviderBase::getV2ExamComputerOpenLearningSessions(token),
                                          [this](const List<V2LearningSession>& sessions) {
                                            examComputerOpenLearningSessions_ = models::cloneValue(sessions);
                                          });
}

Task<void> ApiProvider::patchV2ExamComputerStart(const QString& sessionId,
                                                 const V2ExamComputerLearningSessionPatchStart& body,
                                                 const QString& token) {
  // The step holds the id by reference: with a copy of its own, GCC 12's build freed the id's
  // text while the set still held it.
  const QString id = sessionId;
  co_await fetchNotifyListeners(ApiProviderBase::patchV2ExamComputerStart(sessionId, body, token),
                                [this, &id] { startedExamSessionIds_.insert(id); });
}

}  // namespace morvik
