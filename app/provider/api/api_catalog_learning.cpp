// Question catalogues, progress, answers, saved questions, learning sessions and resources.
#include "api_provider_base.h"

namespace morvik {

Task<List<V2QuestionCatalog>> ApiProviderBase::getV2StudentQuestionCatalogs() {
  return api().get<List<V2QuestionCatalog>>("v2/student/question/catalogs");
}

// The two ids travel differently: the catalogue is part of the path, the version is a query value,
// and the body is empty. Catalogue 7 with version 12 gives "v2/student/question/7/catalog" with
// questionCatalogVersionID 12. Both are qint64, so swapped arguments would still compile.
Task<List<V2QuestionCatalog>> ApiProviderBase::patchV2StudentQuestionCatalog(qint64 catalogId, qint64 versionId) {
  return api().patch<List<V2QuestionCatalog>>("v2/student/question/" + pathSegment(catalogId) + "/catalog", {},
                                              net::Json{{"questionCatalogVersionID", versionId}});
}

Task<V2QuestionProgress> ApiProviderBase::getV2StudentQuestionProgress() {
  return api().get<V2QuestionProgress>("v2/student/question/progress");
}

Task<void> ApiProviderBase::postV2StudentQuestionAnswers(const V2QuestionAnswersPost& body) {
  // Uses the same body type as the exam computer's answers, but without a token in the query.
  return api().post<void>("v2/student/question/answers", body);
}

Task<void> ApiProviderBase::putV2StudentQuestionSave(qint64 questionId, const V2SavedQuestionPut& body) {
  // Saving and unsaving share one path, for question 42 "v2/student/question/42/save"; the method
  // alone tells them apart, and just the put has a body.
  return api().put<void>("v2/student/question/" + pathSegment(questionId) + "/save", body);
}

Task<void> ApiProviderBase::deleteV2StudentQuestionSave(qint64 questionId) {
  return api().deleteRequest<void>("v2/student/question/" + pathSegment(questionId) + "/save");
}

Task<V2LearningSession> ApiProviderBase::postV2StudentLearningSession(const V2StudentLearningSessionPut& body) {
  return api().post<V2LearningSession>("v2/student/learning-session", body);
}

Task<void> ApiProviderBase::patchV2StudentLearningSessionFinish(const QString& sessionId,
                                                                const V2StudentLearningSessionPatchEnd& body) {
  // The session is named by its id in the path, after "finish", while the body holds the closing
  // data. The exam computer's finish call is built alike, with its token added.
  return api().patch<void>("v2/student/learning-session/finish/" + pathSegment(sessionId), body);
}

Task<List<V2LearningResource>> ApiProviderBase::getV2StudentLearningResources() {
  return api().get<List<V2LearningResource>>("v2/student/learning-resources");
}

Task<void> ApiProviderBase::postV2StudentLearningResourcesView(const QString& resourceId,
                                                               const V2LearningResourceViewPost& body) {
  // The resource id sits between two fixed parts of the path and goes through pathSegment before
  // it is joined, as every id in this catalogue does.
  return api().post<void>("v2/student/learning-resources/" + pathSegment(resourceId) + "/view", body);
}

}  // namespace morvik
