// Every communication type sits in its family's registry under its own key and its list key,
// and in no other registry (the read, write, read round trip of every registered type is the
// registries' own test).

#include "model_case_table.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kEntityTypes = {
    "Comment", "EventLog", "EventLogType", "Feedback", "FeedbackOption", "FeedbackOptionCategory", "Mail",
    "MailAccount", "MailLog", "Message", "MessageGroup", "MessageGroupUser", "MessageReadStatus", "MessageSender",
    "MessageTemplate", "MessageTemplateLocalization", "MessageTemplateType", "MessageTemplateTypePlaceholder",
    "Notification", "NotificationDataColumn", "NotificationDataColumnValue", "NotificationType"};

const std::vector<std::string> kTransferTypes = {
    "ContactMailBody", "EventLogPost", "V2Chat", "V2ChatMessage", "V2ChatMessageGroupPost",
    "V2ChatMessageGroupUserPut", "V2ChatMessagePatch", "V2ChatMessagePost", "V2ChatMessageSender",
    "V2EventLogEntry", "V2EventLogEntryPost", "V2EventLogEntryType", "V2FeedbackAppPost",
    "V2FeedbackCourseLessonPost", "V2FeedbackDrivingLessonPost", "V2FeedbackDrivingSchoolPost", "V2FeedbackOption",
    "V2FeedbackOptionCategory", "V2FeedbackPost", "V2Notification", "V2NotificationReadPatch",
    "V2NotificationTopic"};

TEST(CommunicationRegistry, EntityRecordsAreInSchemaTypesOnly) {
  expectOnlyInRegistry(schemaTypes(), modelTypes(), kEntityTypes);
}

TEST(CommunicationRegistry, TransferRecordsAreInModelTypesOnly) {
  expectOnlyInRegistry(modelTypes(), schemaTypes(), kTransferTypes);
}

}  // namespace
