// The learner's record, language, sign-in token, topic subscriptions and reminder clearing.

#include "store_fixture.h"
#include "store_records.h"

#include "request_exception.h"

#include "models/runtime/model_clone.h"

#include <QFile>

namespace morvik::test {
namespace {

// Throws on a body that isn't JSON, which fails the test. Key order is kept, so a dump can be
// compared with a literal text key by key.
ordered_json bodyOf(const RecordedRequest& request) { return ordered_json::parse(request.body.toStdString()); }

// Runs the asynchronous read to its end; nullopt means the preference holds no value.
std::optional<QString> stored(const storage::StringPreference& preference) { return runTask(preference.value()); }

TEST_F(StoreTest, LearnerRecordSetsLanguageSchoolAndWhiteLabel) {
  loadStudent(text(studentJson(
      {{"language_id", "en"}, {"driving_school", {{"white_label", whiteLabelJson("#AA0000", "#00BB00")}}}})));

  EXPECT_EQ(IntlLocalizations::locale().languageCode, u"en"_qs);
  // The engine's own copy: it outlives the next learner load.
  ASSERT_TRUE(calculator->drivingSchool());
  // Compares addresses: the engine has to own a separate object, while the ids on the next line
  // must still agree.
  EXPECT_NE(&*calculator->drivingSchool(), store->student()->drivingSchool.get());
  EXPECT_EQ(calculator->drivingSchool()->id, store->student()->drivingSchool->id);
  ASSERT_TRUE(store->whiteLabelLightColorScheme() && store->whiteLabelDarkColorScheme());
  EXPECT_EQ(store->whiteLabelDarkColorScheme()->primary, u"#00BB00"_qs);
  // The load returns before the schemes have to be on disk, so the test waits. It waits for the
  // dark scheme only and then demands the light one, so it relies on the light scheme being stored
  // by that time.
  waitUntil([] { return stored(storage::LocalStorage::whitelabelColorSchemeDark()).has_value(); });
  const std::optional<QString> light = stored(storage::LocalStorage::whitelabelColorSchemeLight());
  ASSERT_TRUE(light);
  EXPECT_EQ(V2ColorScheme::fromJsonText(light->toUtf8()).primary, u"#AA0000"_qs);

  // Only the language is overridden this time. The first learner's schemes must then vanish from
  // the store's memory as well as from the preferences.
  loadStudent(text(studentJson({{"language_id", "xx"}})));

  EXPECT_EQ(IntlLocalizations::locale().languageCode, u"de"_qs);  // unsupported: German
  EXPECT_FALSE(store->whiteLabelLightColorScheme() || store->whiteLabelDarkColorScheme());
  waitUntil([] { return !stored(storage::LocalStorage::whitelabelColorSchemeLight()).has_value(); });
  EXPECT_EQ(stored(storage::LocalStorage::whitelabelColorSchemeLight()), std::nullopt);
  EXPECT_EQ(stored(storage::LocalStorage::whitelabelColorSchemeDark()), std::nullopt);
}

// What the views would see at each notification of a language change.
struct Seen {
  QString appLanguage;
  QString learnerLanguage;
  size_t catalogs;
  // Counts finished recomputations, not started ones, so it stays 0 while the calculator is held.
  int recomputed;
};

TEST_F(StoreTest, LanguageChangeShowsAtOnceThenCataloguesThenAnswers) {
  loadStudent(text(studentJson()));
  // Held before the change starts; otherwise the state with new catalogues but old answers could
  // pass unseen.
  calculator->holdRecomputation = true;
  answer("PATCH", u"/v2/student/language"_qs, textList({catalogJson(1, {10}, {100, 101})}));
  std::vector<Seen> seen;
  // Connected after the learner is loaded, so that notifications of that load don't shift the
  // indexes checked below.
  QObject::connect(store.get(), &ApiProviderBase::changed, [&] {
    seen.push_back({IntlLocalizations::locale().languageCode, store->student()->languageID,
                    store->questionCatalogs().size(), calculator->finishedRecomputations});
  });
  V2StudentLanguagePatch patch;
  patch.languageID = u"en"_qs;

  // This has to return while the recomputation is still held. If the operation awaited it, the run
  // would reach its time limit instead.
  const std::shared_ptr<const QuestionCatalogSet> catalogs = run(store->patchV2StudentLanguage(patch));

  EXPECT_EQ(catalogs.get(), &store->questionCatalogs());  // the store's own set, not a copy
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].appLanguage, u"en"_qs);  // before the request: the new language already
  EXPECT_EQ(seen[0].learnerLanguage, u"en"_qs);
  EXPECT_EQ(seen[0].catalogs, 0u);
  EXPECT_EQ(seen[1].catalogs, 0u);  // the answer arrived, not stored yet
  EXPECT_EQ(seen[2].catalogs, 1u);  // stored; the answers still being recomputed
  EXPECT_EQ(seen[2].recomputed, 0);
  // Images are handed to the precacher only after the recomputation: nothing yet here, the two
  // questions 100 and 101 once it is released.
  EXPECT_TRUE(precacher->handedOver.empty());

  calculator->holdRecomputation = false;
  // Waiting gives up silently after a few seconds, hence the same count is asserted again on the
  // next line.
  waitUntil([&] { return seen.size() == 4; });
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[3].recomputed, 1);
  EXPECT_EQ(precacher->handedOver, std::vector<size_t>{2});
  // The patch set only the main language; the secondary one is still sent, as an explicit null.
  EXPECT_EQ(bodyOf(backend.requests().back()).dump(), R"({"language_id":"en","secondary_language_id":null})");
}

struct PreferredCase {
  const char* name;
  // An empty object is not the same as null: it loads the base learner unchanged.
  ordered_json learner;  // over the base learner; null: no learner loaded
  const char* chosen;
  const char* sent;  // the body of the language change, null when none is sent
};

// The first three cases send nothing: the learner already has another main language or a secondary
// one, or there is no learner. The rest start from the base learner. The list below marks "en" as
// an exam language, so it replaces German; "hr" lacks the mark, so German stays and "hr" becomes
// secondary; "xx" isn't listed, so German stays alone.
const PreferredCase kPreferredCases[] = {
    {"LearnerOnOtherLanguage", {{"language_id", "en"}}, "hr", nullptr},
    {"LearnerWithSecondaryLanguage", {{"secondary_language_id", "hr"}}, "en", nullptr},
    {"NoLearner", nullptr, "en", nullptr},
    {"ExamLanguageBecomesMain", ordered_json::object(), "en", R"({"language_id":"en","secondary_language_id":null})"},
    {"OtherLanguageBecomesSecondary", ordered_json::object(), "hr",
     R"({"language_id":"de","secondary_language_id":"hr"})"},
    {"UnknownLanguageKeepsGerman", ordered_json::object(), "xx",
     R"({"language_id":"de","secondary_language_id":null})"},
};

class PreferredLanguage : public StoreTest, public ::testing::WithParamInterface<PreferredCase> {};

TEST_P(PreferredLanguage, ChoiceMadeWhileSigningIn) {
  const PreferredCase& c = GetParam();
  answer("GET", u"/v2/languages"_qs,
         R"([{"id":"de","supported_exam_language":true},{"id":"hr"},{"id":"en","supported_exam_language":true}])");
  answer("PATCH", u"/v2/student/language"_qs, "[]");
  // The languages are loaded first because the choice depends on their exam mark.
  run(store->getV2Languages());
  if (!c.learner.is_null()) loadStudent(text(studentJson(c.learner)));
  // Drops the requests of the preparation, so that whatever is recorded afterwards comes from the
  // choice itself.
  backend.clearRequests();

  run(store->patchV2StudentLanguagePreferred(QString::fromLatin1(c.chosen)));

  if (!c.sent) {
    EXPECT_TRUE(backend.requests().isEmpty());
    return;
  }
  // Asserted rather than expected, since the next line reads the first request and needs one to
  // exist.
  ASSERT_EQ(sent(), QStringList{u"PATCH /v2/student/language"_qs});
  EXPECT_EQ(bodyOf(backend.requests().front()).dump(), c.sent);
}

// The case names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Store, PreferredLanguage, ::testing::ValuesIn(kPreferredCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks at the token from four sides: the returned value, the preference read back, the
// protector's secret and the raw file, where the plain text must not appear.
TEST_F(StoreTest, SignInTokenIsKeptProtected) {
  answer("POST", u"/v2/auth/auth-token"_qs, R"({"token":"tok-1","current":true})");

  const V2AuthToken token = run(store->postV2AuthAuthToken(V2AuthPost()));

  EXPECT_EQ(token.token, u"tok-1"_qs);
  EXPECT_EQ(stored(storage::Preferences::authToken()), u"tok-1"_qs);
  EXPECT_EQ(credentials->secrets.value(u"auth_token"_qs), u"tok-1"_qs);
  QFile file(folder.filePath(u"preferences.json"_qs));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("tok-1"));
}

TEST_F(StoreTest, SignInWithoutTokenFailsAndStoresNothing) {
  answer("POST", u"/v2/auth/auth-token"_qs, R"({"token":"","current":true})");

  // Caught by hand instead of with EXPECT_THROW so that the message can be checked too. The
  // explicit failure reports a sign-in that doesn't throw.
  try {
    run(store->postV2AuthAuthToken(V2AuthPost()));
    ADD_FAILURE() << "the sign-in succeeded";
  } catch (const std::runtime_error& failure) {
    EXPECT_NE(std::string(failure.what()).find("no API token"), std::string::npos) << failure.what();
  }
  EXPECT_EQ(stored(storage::Preferences::authToken()), std::nullopt);
  EXPECT_TRUE(credentials->secrets.isEmpty());
}

struct SubscriptionCase {
  const char* name;
  bool subscribedBefore;
  bool subscribe;
  int status;
  bool subscribedAfter;
};

// In the failing cases the last column equals the first: the flag goes back to what it was before
// the request.
const SubscriptionCase kSubscriptionCases[] = {
    {"Subscribe", false, true, 200, true},
    {"Unsubscribe", true, false, 200, false},
    {"FailedSubscribeReturns", false, true, 500, false},
    {"FailedUnsubscribeReturns", true, false, 503, true},
};

class Subscription : public StoreTest, public ::testing::WithParamInterface<SubscriptionCase> {};

TEST_P(Subscription, FlagFirstThenRequest) {
  const SubscriptionCase& c = GetParam();
  // The two topics start with opposite flags, so a change applied to the wrong one, or to both, is
  // noticed.
  loadStudent(text(studentJson({{"notification_topics",
                                 {{{"topic", "chat"}, {"subscribed", !c.subscribedBefore}},
                                  {{"topic", "learn_reminder"}, {"subscribed", c.subscribedBefore}}}}})));
  const QString path = u"/v2/student/notification-topic/learn_reminder/subscription"_qs;
  answer(c.subscribe ? "PUT" : "DELETE", path, R"({"topic":"learn_reminder"})", c.status);
  // Goes through the store at each call, so it also holds if the learner's record is replaced
  // meanwhile.
  const auto flag = [&] { return store->student()->notificationTopics[1].subscribed; };
  std::vector<bool> seen;
  QObject::connect(store.get(), &ApiProviderBase::changed, [&] { seen.push_back(flag()); });

  auto operation = c.subscribe ? store->putV2StudentNotificationTopicSubscription(u"learn_reminder"_qs)
                               : store->deleteV2StudentNotificationTopicSubscription(u"learn_reminder"_qs);
  // A failed request must reach the caller as an exception, besides undoing the flag.
  if (c.status == 200)
    run(std::move(operation));
  else
    EXPECT_THROW(run(std::move(operation)), net::RequestException);

  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), c.subscribe);  // shown before the answer
  EXPECT_EQ(flag(), c.subscribedAfter);
  // The undoing has to notify as well. For FailedSubscribeReturns the first value seen is true and
  // the last one false.
  EXPECT_EQ(seen.back(), c.subscribedAfter);
  EXPECT_EQ(store->student()->notificationTopics[0].subscribed, !c.subscribedBefore);  // other topics untouched
}

INSTANTIATE_TEST_SUITE_P(Store, Subscription, ::testing::ValuesIn(kSubscriptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

List<V2Notification> notificationsOf(const char* json) { return V2Notification::parseListText(QByteArray(json)); }

TEST_F(StoreTest, ClearingWithoutRemindersDoesNothing) {
  store->setNotifications(notificationsOf(R"([{"id":"c1","notification_topic":"chat"}])"));

  run(store->clearNotifications());

  EXPECT_TRUE(backend.requests().isEmpty());
  EXPECT_TRUE(eraser->tags.isEmpty());
  EXPECT_EQ(store->notifications().size(), 1u);
  // With nothing to clear, the views must not be told to redraw either.
  EXPECT_EQ(notifications, 0);
}

TEST_F(StoreTest, ClearingRemindersOneAtATime) {
  ScriptedResponse slow;
  slow.body = R"([{"id":"c1","notification_topic":"chat"},{"id":"r3","notification_topic":"learn_reminder"}])";
  // The delay keeps the first request under way long enough for the second clearing to be called
  // in the middle of it.
  slow.delay = std::chrono::milliseconds(300);
  backend.addRoute("PATCH", u"/v2/student/notifications/learn_reminder/read"_qs, slow);
  store->setNotifications(notificationsOf(R"([{"id":"r1","notification_topic":"learn_reminder"},
      {"id":"c1","notification_topic":"chat"},{"id":"r2","notification_topic":"learn_reminder"}])"));

  // Returns before the delayed answer: the list below holds only c1, whereas the answer would
  // bring c1 and r3.
  run(store->clearNotifications());

  EXPECT_EQ(eraser->tags, (QStringList{u"r1"_qs, u"r2"_qs}));
  ASSERT_EQ(store->notifications().size(), 1u);
  EXPECT_EQ(store->notifications()[0].id, u"c1"_qs);
  // Both reminders leave in one step, with a single notification.
  EXPECT_EQ(notifications, 1);

  // A reminder arriving by push while the first clearing is under way is left for later.
  List<V2Notification> withPush = models::cloneValue(store->notifications());
  withPush.push_back(notificationsOf(R"([{"id":"r3","notification_topic":"learn_reminder"}])")[0].clone());
  store->setNotifications(std::move(withPush));
  // The topic is still being cleared, so this call neither withdraws r3 nor sends a second
  // request; the tags stay at two.
  run(store->clearNotifications());
  EXPECT_EQ(eraser->tags.size(), 2);

  // The topic leaves this set when its request is over, which makes it the signal that the
  // answer's list can be checked.
  waitUntil([&] { return store->clearingNotificationTopics().isEmpty(); });
  EXPECT_EQ(sent(), QStringList{u"PATCH /v2/student/notifications/learn_reminder/read"_qs});
  EXPECT_EQ(bodyOf(backend.requests().front()).dump(), R"({"data":{}})");
  EXPECT_EQ(store->notifications().size(), 2u);  // the answer's list
}

TEST_F(StoreTest, FailedClearingReachesNobodyAndMayRunAgain) {
  answer("PATCH", u"/v2/student/notifications/learn_reminder/read"_qs, R"({})", 500);
  store->setNotifications(notificationsOf(R"([{"id":"r1","notification_topic":"learn_reminder"}])"));

  // Doesn't throw although the server answers 500; the caller of a clearing never learns of the
  // failure.
  run(store->clearNotifications());
  waitUntil([&] { return store->clearingNotificationTopics().isEmpty(); });

  // Unlike a failed subscription, nothing is put back: r1 stays gone.
  EXPECT_TRUE(store->notifications().empty());
  store->setNotifications(notificationsOf(R"([{"id":"r2","notification_topic":"learn_reminder"}])"));
  run(store->clearNotifications());
  // The empty set alone wouldn't prove a second request. The count of two shows that the failure
  // released the topic; otherwise the second call would have been skipped.
  waitUntil([&] { return backend.requests().size() == 2 && store->clearingNotificationTopics().isEmpty(); });
  EXPECT_EQ(backend.requests().size(), 2);
}

}  // namespace
}  // namespace morvik::test
