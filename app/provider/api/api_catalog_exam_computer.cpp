// The exam computer: every call names the station by the token it obtained with its code.
#include "api_provider_base.h"

namespace morvik {

namespace {

// The token is copied into a JSON object of its own, so a caller's string reference is no longer
// needed once the call has returned its task.
net::Json tokenQuery(const QString& token) { return net::Json{{"examComputerToken", token.toStdString()}}; }

// A caller of the catalogue never sees the supervisor's password.
Task<V2ExamComputer> withoutPassword(Task<ReceivedExamComputer> answer) {
  // The task is taken by value, so this coroutine owns it during the wait. When the request fails,
  // the exception leaves here through the returned task and nothing is unpacked.
  ReceivedExamComputer received = co_await std::move(answer);
  // Just the computer member is moved out; the rest of the received record, the password included,
  // ends with this coroutine.
  co_return std::move(received.computer);
}

}  // namespace

Task<V2ExamComputerAuthToken> ApiProviderBase::postV2ExamComputerToken(const QString& connectionCode) {
  // No token exists yet at this point, so this is the one request in the catalogue that sends the
  // connection code, and it is marked as carrying a credential.
  net::RequestOptions signIn;
  signIn.carriesCredential = true;
  // The body stays empty; the code travels in the fourth argument, the place where the other posts
  // put the token query.
  return api().post<V2ExamComputerAuthToken>("v2/exam-computer/token", {}, std::move(signIn),
                                             net::Json{{"connectionCode", connectionCode.toStdString()}});
}

// Hands out the record with the password still in it. Callers that must not see it go through
// getV2ExamComputer, which wraps this same request.
Task<ReceivedExamComputer> ApiProviderBase::receiveV2ExamComputer(const QString& token) {
  return api().get<ReceivedExamComputer>("v2/exam-computer", tokenQuery(token));
}

Task<V2ExamComputer> ApiProviderBase::getV2ExamComputer(const QString& token) {
  return withoutPassword(receiveV2ExamComputer(token));
}

Task<List<V2QuestionCatalog>> ApiProviderBase::getV2ExamComputerQuestionCatalogs(const QString& token) {
  return api().get<List<V2QuestionCatalog>>("v2/exam-computer/question-catalogs", tokenQuery(token));
}

Task<List<V2LearningSession>> ApiProviderBase::getV2ExamComputerOpenLearningSessions(const QString& token) {
  return api().get<List<V2LearningSession>>("v2/exam-computer/open-learning-sessions", tokenQuery(token));
}

Task<V2LearningSession> ApiProviderBase::postV2ExamComputerLearningSession(const V2ExamComputerLearningSessionPut& body,
                                                                           const QString& token) {
  // For post the request options stand between body and query, so the empty braces hold their
  // place. The patch calls below take the query directly after the body.
  return api().post<V2LearningSession>("v2/exam-computer/learning-session", body, {}, tokenQuery(token));
}

Task<void> ApiProviderBase::patchV2ExamComputerStart(const QString& sessionId,
                                                     const V2ExamComputerLearningSessionPatchStart& body,
                                                     const QString& token) {
  return api().patch<void>("v2/exam-computer/start/" + pathSegment(sessionId), body, tokenQuery(token));
}

Task<void> ApiProviderBase::postV2ExamComputerQuestionAnswer(const V2QuestionAnswersPost& body, const QString& token) {
  return api().post<void>("v2/exam-computer/question-answer", body, {}, tokenQuery(token));
}

Task<void> ApiProviderBase::patchV2ExamComputerFinish(const QString& sessionId,
                                                      const V2ExamComputerLearningSessionPatchEnd& body,
                                                      const QString& token) {
  return api().patch<void>("v2/exam-computer/finish/" + pathSegment(sessionId), body, tokenQuery(token));
}

Task<V2ExamComputer> ApiProviderBase::deleteV2ExamComputerCurrentLearningSession(const QString& token) {
  // The answer to this delete is the station's record again, password included, so it passes
  // through the same stripping as the plain read.
  return withoutPassword(
      api().deleteRequest<ReceivedExamComputer>("v2/exam-computer/current-learning-session", {}, tokenQuery(token)));
}

}  // namespace morvik
