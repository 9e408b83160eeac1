// Push messages: reading and writing their data, the background handler, the desktop's calls.

#include "notifications_service.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace morvik;
using namespace morvik::push;
using morvik::test::runTask;

namespace {

// Only the type is required. The written form still names all seven fields, with null for the
// unset ones, and comparing the dumped text also pins their order.
TEST(ParsedRemoteMessage, TypeAloneReadsWithEveryOtherFieldNone) {
  const ParsedRemoteMessage message = ParsedRemoteMessage::fromJson(Json{{"type", "chat"}});

  EXPECT_EQ(message.type, ParsedRemoteMessageTopic::chat);
  EXPECT_EQ(message.notificationIds, std::nullopt);
  EXPECT_EQ(message.toJson().dump(),
            R"({"type":"chat","notification_store_id":null,"notification_ids":null,"message":null,)"
            R"("sender":null,"receiver":null,"message_object":null})");
}

// All values are strings, even the store id "7", the comma-separated id list and the nested
// object, which stays unparsed text. Comparing both the JSON and the message catches a field that
// is lost in either direction.
TEST(ParsedRemoteMessage, AllFieldsRoundTrip) {
  const Json data{{"type", "delete_notification"},
                  {"notification_store_id", "7"},
                  {"notification_ids", "a,b"},
                  {"message", "m"},
                  {"sender", "s"},
                  {"receiver", "r"},
                  {"message_object", "{}"}};
  const ParsedRemoteMessage message = ParsedRemoteMessage::fromJson(data);
  EXPECT_EQ(message.toJson(), data);
  EXPECT_EQ(ParsedRemoteMessage::fromJson(message.toJson()), message);
}

TEST(ParsedRemoteMessage, BadDataFailsToRead) {
  // A missing type and a null type fail in the same way, before any other field matters.
  EXPECT_THROW(ParsedRemoteMessage::fromJson(Json{{"message", "hi"}}), std::invalid_argument);
  EXPECT_THROW(ParsedRemoteMessage::fromJson(Json{{"type", nullptr}}), std::invalid_argument);
  try {
    ParsedRemoteMessage::fromJson(Json{{"type", "birthday"}});
    // Reached only when the call above did not throw.
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("birthday"), std::string::npos);
    // "learn_reminder" is not in the input, so the error text must list the accepted names as well
    // as the rejected one.
    EXPECT_NE(std::string(error.what()).find("learn_reminder"), std::string::npos);
  }
  // A known type with a field of the wrong JSON kind is told apart by its own exception type.
  EXPECT_THROW(ParsedRemoteMessage::fromJson(Json{{"type", "chat"}, {"sender", 12}}), MessageTypeError);
}

TEST(ParsedRemoteMessage, FilterTexts) {
  EXPECT_EQ(toCustomString(ParsedRemoteMessageTopic::learnReminder), u"learn_reminder"_qs);
  EXPECT_EQ(toCustomString(ParsedRemoteMessageTopic::chatReadStatus), u"chat_read_status"_qs);
  // The filter text is empty for this topic although its wire name exists, so the two functions
  // cannot stand in for each other.
  EXPECT_EQ(toCustomString(ParsedRemoteMessageTopic::chatReceivedStatus), QString());
  EXPECT_EQ(wireName(ParsedRemoteMessageTopic::chatReceivedStatus), u"chat_received_status"_qs);
}

// Stands in for the platform's eraser and keeps the withdrawn tags in call order. The tag "broken"
// throws before it is recorded, which lets a test see what happens to the tags after a failure.
class RecordingEraser : public NotificationEraser {
 public:
  QStringList withdrawn;
  void withdraw(const QString& tag) override {
    if (tag == u"broken") throw std::runtime_error("eraser failed");
    withdrawn << tag;
  }
};

// The handler is static and reaches its eraser through a static setter. Each test therefore
// installs a fresh recorder and takes it out again, so none of its tags can turn up in a later
// test.
class BackgroundMessageTest : public ::testing::Test {
 protected:
  void SetUp() override { NotificationsService::setNotificationEraser(eraser); }
  void TearDown() override { NotificationsService::setNotificationEraser(nullptr); }
  std::shared_ptr<RecordingEraser> eraser = std::make_shared<RecordingEraser>();
};

TEST_F(BackgroundMessageTest, DeleteMessageWithdrawsEachTagInOrder) {
  // The list is split at the commas into n-1, broken and n-2. The middle one throws, yet the task
  // completes and n-2 is still withdrawn: one failing tag must not stop the rest.
  runTask(NotificationsService::handleBackgroundMessage(
      Json{{"type", "delete_notification"}, {"notification_ids", "n-1,broken,n-2"}}));
  EXPECT_EQ(eraser->withdrawn, (QStringList{u"n-1"_qs, u"n-2"_qs}));
}

TEST_F(BackgroundMessageTest, OtherMessagesWithdrawNothingAndUnreadableOnesFail) {
  // This message carries an id as well, so it is the type and not the presence of ids that
  // triggers a withdrawal.
  runTask(
      NotificationsService::handleBackgroundMessage(Json{{"type", "update_notification"}, {"notification_ids", "n"}}));
  EXPECT_TRUE(eraser->withdrawn.isEmpty());
  // An unknown type is not swallowed: the exception leaves the task and reaches whoever awaits it.
  EXPECT_THROW(runTask(NotificationsService::handleBackgroundMessage(Json{{"type", "nope"}})), std::invalid_argument);
}

TEST(NotificationsServiceOnTheDesktop, DeliversNothing) {
  // Setting up and asking for a token fail loudly, while the calls after them are accepted without
  // effect. Callers on the desktop have to expect both.
  EXPECT_THROW(runTask(NotificationsService::init()), MissingPluginException);
  EXPECT_THROW(runTask(NotificationsService::getFirebaseToken()), MissingPluginException);
  EXPECT_EQ(runTask(NotificationsService::getInitialMessage()), std::nullopt);
  // The next three calls have no result to check; the test fails if one of them throws.
  runTask(NotificationsService::updateBadgeCount(3));
  runTask(NotificationsService::sendSpecialLocalNotification(u"Achtung"_qs, u"Grenze"_qs));
  NotificationsService::deleteNotification(u"tag"_qs);

  // Declared before the subscription because both callbacks hold a reference to it.
  bool called = false;
  MessageSubscription subscription = NotificationsService::listenOnMessage(
      {ParsedRemoteMessageTopic::chat}, [&](const ParsedRemoteMessage&) { called = true; });
  NotificationsService::listenOnMessageOpenedApp({}, [&](const ParsedRemoteMessage&) { called = true; });
  subscription.cancel();
  EXPECT_FALSE(called);
}

}  // namespace
