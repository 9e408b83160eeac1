// Catalogues, progress, saved questions, answers and learning resources, kept in step with the
// learning engine.

#include "api_provider.h"

#include "api_provider_support.h"
#include "provider/learning/learning_engine.h"
#include "provider/learning/recommended_questions.h"
#include "utils/networking/custom_offline_queue_interceptor.h"

#include "models/runtime/model_clone.h"
#include "models/v2_goal.h"
#include "models/v2_question.h"
#include "models/v2_student.h"
#include "models/v2_question_catalog_version.h"

#include <QTimer>

namespace morvik {

Task<std::shared_ptr<const QuestionCatalogSet>> ApiProvider::getV2StudentQuestionCatalogs() {
  // Answers are recomputed by the caller once catalogues and progress are both in.
  co_return co_await fetchNotifyListeners(asCatalogSet(ApiProviderBase::getV2StudentQuestionCatalogs()),
                                          [this](const std::shared_ptr<QuestionCatalogSet>& catalogs) {
                                            storeCatalogs(catalogs);
                                            precacheQuestionImages();
                                          });
}

Task<V2QuestionProgress> ApiProvider::getV2StudentQuestionProgress() {
  co_return co_await fetchNotifyListeners(
      ApiProviderBase::getV2StudentQuestionProgress(), [this](const V2QuestionProgress& progress) {
        questionCalculator().setQuestionProgress(progress.clone());
        if (!questionCalculator().allQuestions().empty())
          detached(questionCalculator().updateQuestionAnswers(), "recomputing the answers");
      });
}

Task<std::shared_ptr<const QuestionCatalogSet>> ApiProvider::patchV2StudentQuestionCatalog(qint64 catalogId,
                                                                                           qint64 versionId) {
  // Shown at once; an unknown version leaves the catalogue with none selected until the answer.
  for (V2QuestionCatalog& catalog : *questionCatalogs_) {
    if (catalog.id != catalogId) continue;
    for (V2QuestionCatalogVersion& version : catalog.versions) version.selected = version.id == versionId;
  }
  notifyListeners();
  co_return co_await fetchNotifyListeners(
      asCatalogSet(ApiProviderBase::patchV2StudentQuestionCatalog(catalogId, versionId)),
      [this](const std::shared_ptr<QuestionCatalogSet>& catalogs) {
        storeCatalogs(catalogs);
        detached(questionCalculator().updateQuestionAnswers(), "recomputing the answers");
        precacheQuestionImages();
      });
}

std::vector<V2Question*> ApiProvider::calculateRecommendedQuestions(const QList<qint64>& difficultyIds,
                                                                   int amount) const {
  if (!student_ || !student_->goal) return {};
  return RecommendedDraw(*services_.questionCalculator, student_->goal->examModelSettings, difficultyIds, amount).draw();
}

std::function<void()> ApiProvider::markSaved(qint64 questionId, std::optional<DateTime> savedAt) {
  std::optional<DateTime> before;
  V2Question* question = questionCalculator().questionById(questionId);
  if (question) before = std::exchange(question->savedAt, savedAt);
  questionCalculator().updateSavedQuestions();
  notifyListeners();
  return [this, questionId, known = question != nullptr, before] {
    if (known) markSaved(questionId, before);
  };
}

Task<void> ApiProvider::putV2StudentQuestionSave(qint64 questionId, const V2SavedQuestionPut& body) {
  auto undo = markSaved(questionId, body.savedAt);
  co_await undoOnFailure(ApiProviderBase::putV2StudentQuestionSave(questionId, body), std::move(undo));
}

Task<void> ApiProvider::deleteV2StudentQuestionSave(qint64 questionId) {
  auto undo = markSaved(questionId, std::nullopt);
  co_await undoOnFailure(ApiProviderBase::deleteV2StudentQuestionSave(questionId), std::move(undo));
}

Task<void> ApiProvider::postV2StudentQuestionAnswers(const V2QuestionAnswersPost& body) {
  // The answers count at once; the question screen never waits for the server. A request that
  // fails keeps them here; a lost connection or a server error has the write queued for later,
  // a refusal is final and the offline notice tells of it. Any other failure is a fault and
  // reaches the caller.
  try {
    questionCalculator().updateQuestionAnswersPost(body);
    QTimer::singleShot(0, this, [this] { notifyListeners(); });
    co_await ApiProviderBase::postV2StudentQuestionAnswers(body);
  } catch (const net::RequestException& failure) {
    if (failure.queued()) {
      qCInfo(lcApiProvider) << "answers kept for sending later:" << failure.what();
    } else if (failure.response()) {
      qCWarning(lcApiProvider) << "answers refused with status" << failure.statusCode() << "and not sent again:"
                               << failure.what();
    } else {
      qCWarning(lcApiProvider) << "sending answers failed:" << failure.what();
    }
  }
}

Task<List<V2LearningResource>> ApiProvider::getV2StudentLearningResources() {
  co_return co_await fetchNotifyListeners(
      ApiProviderBase::getV2StudentLearningResources(),
      [this](const List<V2LearningResource>& list) { learningResources_ = models::cloneValue(list); });
}

V2LearningResource* ApiProvider::editableLearningResource(const QString& id) {
  for (V2LearningResource& resource : learningResources_)
    if (resource.id == id) return &resource;
  return nullptr;
}

}  // namespace morvik
