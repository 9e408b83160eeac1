// The learner's record, settings, notifications, votes, event log and feedback.
#include "api_provider_base.h"

namespace morvik {

Task<V2Student> ApiProviderBase::getV2Student() { return api().get<V2Student>("v2/student"); }

Task<V2Student> ApiProviderBase::patchV2StudentGoal(const V2StudentGoalPatch& body) {
  // The answer is a whole V2Student and not just the goal, so a caller can replace its record with
  // it.
  return api().patch<V2Student>("v2/student/goal", body);
}

Task<List<V2QuestionCatalog>> ApiProviderBase::patchV2StudentLanguage(const V2StudentLanguagePatch& body) {
  // A language change is answered with question catalogues, not with the student, so a caller can
  // take over the new catalogues without a second request.
  return api().patch<List<V2QuestionCatalog>>("v2/student/language", body);
}

Task<void> ApiProviderBase::putV2StudentFcmToken(const V2FcmToken& body) {
  return api().put<void>("v2/student/fcm-token", body);
}

Task<void> ApiProviderBase::deleteV2StudentFcmToken(const V2FcmToken& body) {
  // This delete carries a body: the token to remove is named there, as in the put above, and does
  // not appear in the path.
  return api().deleteRequest<void>("v2/student/fcm-token", body);
}

Task<V2StudentEducation> ApiProviderBase::getV2StudentEducation() {
  return api().get<V2StudentEducation>("v2/student/education");
}

Task<List<V2StudentEducationDrivingLessonTrackPoint>> ApiProviderBase::getV2StudentEducationTrack(qint64 trackId) {
  // The track is fetched on its own by its numeric id; track 5 is read from
  // "v2/student/education/track/5".
  return api().get<List<V2StudentEducationDrivingLessonTrackPoint>>("v2/student/education/track/" +
                                                                    pathSegment(trackId));
}

Task<List<V2Notification>> ApiProviderBase::getV2StudentNotifications() {
  return api().get<List<V2Notification>>("v2/student/notifications");
}

Task<List<V2Notification>> ApiProviderBase::patchV2StudentNotificationsRead(const QString& topic,
                                                                            const V2NotificationReadPatch& body) {
  // Marks by topic, not by single notification. The answer has the same list type as the plain
  // read above.
  return api().patch<List<V2Notification>>("v2/student/notifications/" + pathSegment(topic) + "/read", body);
}

Task<V2NotificationTopic> ApiProviderBase::putV2StudentNotificationTopicSubscription(const QString& topic) {
  // No body is sent: method and path say everything. For a topic "news", a put on
  // "v2/student/notification-topic/news/subscription" subscribes and a delete on the same path
  // ends the subscription.
  return api().put<V2NotificationTopic>("v2/student/notification-topic/" + pathSegment(topic) + "/subscription");
}

Task<V2NotificationTopic> ApiProviderBase::deleteV2StudentNotificationTopicSubscription(const QString& topic) {
  return api().deleteRequest<V2NotificationTopic>("v2/student/notification-topic/" + pathSegment(topic) +
                                                  "/subscription");
}

Task<void> ApiProviderBase::postV2StudentVote(const V2StudentVotePost& body) {
  return api().post<void>("v2/student/vote", body);
}

Task<V2EventLogEntry> ApiProviderBase::postV2StudentEventLogEntry(const V2EventLogEntryPost& body) {
  return api().post<V2EventLogEntry>("v2/student/event-log-entry", body);
}

Task<V2EventLogEntry> ApiProviderBase::getV2StudentEventLogEntryLastOccurrence(const QString& eventType) {
  // Asks for one entry by its event type, not by an entry id.
  return api().get<V2EventLogEntry>("v2/student/event-log-entry/last-occurrence/" + pathSegment(eventType));
}

Task<List<V2FeedbackOptionCategory>> ApiProviderBase::getV2StudentFeedbackOptionCategories() {
  return api().get<List<V2FeedbackOptionCategory>>("v2/student/feedback/option-categories");
}

Task<Feedback> ApiProviderBase::postV2StudentFeedback(const V2FeedbackPost& body) {
  // This one returns the stored kind of record, Feedback; the three calls below return nothing, so
  // their callers learn just success or failure.
  return api().post<Feedback>("v2/student/feedback", body);
}

Task<void> ApiProviderBase::postV2StudentFeedbackLastCourseLesson(const V2FeedbackCourseLessonPost& body) {
  // The path holds no lesson id, just "last", and the driving-lesson call below follows the same
  // pattern.
  return api().post<void>("v2/student/feedback/last-course-lesson", body);
}

Task<void> ApiProviderBase::postV2StudentFeedbackLastDrivingLesson(const V2FeedbackDrivingLessonPost& body) {
  return api().post<void>("v2/student/feedback/last-driving-lesson", body);
}

Task<void> ApiProviderBase::postV2StudentFeedbackDrivingSchool(const V2FeedbackDrivingSchoolPost& body) {
  return api().post<void>("v2/student/feedback/driving-school", body);
}

}  // namespace morvik
