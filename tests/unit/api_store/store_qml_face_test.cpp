// The store as the views read it: the shared values and their change signals, the school logo
// the white-label app bar shows, and a failed action reaching the error dialog's signal.

#include "frame/edition.h"
#include "provider/api/api_provider_qml.h"
#include "store_fixture.h"
#include "store_records.h"

#include <QSignalSpy>

namespace morvik::test {
namespace {

// Drives ApiProviderQml, the object that views read, on top of the fixture's store and fake
// back-end. Each test loads a learner or scripts an answer and then reads the face's getters and
// counts its signals. The learner record feeds name, picture, school and features, and a reset
// empties them again. Edition is checked separately, because it reads the store only when
// followStore is called. Failures travel the other way, from a refused request to the face's
// failed signal.
class StoreQmlFaceTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    face = std::make_unique<ApiProviderQml>(*store);
  }
  void TearDown() override {
    // The face was built on *store, so it has to go before the base fixture tears down what it
    // refers to.
    face.reset();
    StoreTest::TearDown();
  }
  std::unique_ptr<ApiProviderQml> face;
};

ordered_json learnerOfAWhiteLabelSchool() {
  // Only a light scheme is given; the logo and app name are what the tests read back.
  ordered_json label = whiteLabelJson("#AA0000", nullptr);
  label["logo"] = {{"id", "l1"}, {"url", "https://img.example/logo.png"}};
  label["name_in_app"] = "Fahrschule Nord";
  return studentJson({{"firstname", "Anna"},
                      {"surname", "Berger"},
                      {"profile_picture", {{"id", "p1"}, {"url", "https://img.example/anna.png"}}},
                      {"driving_school", {{"features", {"/logbook", "/driving_school_tab"}}, {"white_label", label}}}});
}

TEST_F(StoreQmlFaceTest, SharedValuesFollowTheLearnerAndGoWithTheReset) {
  // The spies are attached while no learner is loaded, so the first load counts as one change on
  // each signal.
  QSignalSpy learner(face.get(), &ApiProviderQml::learnerChanged);
  QSignalSpy school(face.get(), &ApiProviderQml::schoolChanged);
  QSignalSpy features(face.get(), &ApiProviderQml::enabledFeaturesChanged);
  EXPECT_FALSE(face->hasLearner());

  loadStudent(text(learnerOfAWhiteLabelSchool()));
  EXPECT_TRUE(face->hasLearner());
  EXPECT_EQ(face->learnerName(), u"Anna Berger"_qs);
  EXPECT_EQ(face->learnerPicture(), QUrl(u"https://img.example/anna.png"_qs));
  EXPECT_EQ(face->schoolName(), u"Fahrschule Nord"_qs);
  EXPECT_EQ(face->schoolLogo(), QUrl(u"https://img.example/logo.png"_qs));
  // The back-end listed /logbook first; the expected list is in alphabetical order, so the order
  // of the answer does not matter to readers.
  EXPECT_EQ(face->enabledFeatures(), QStringList({u"/driving_school_tab"_qs, u"/logbook"_qs}));
  EXPECT_TRUE(face->isFeatureEnabled(u"/logbook"_qs));
  EXPECT_FALSE(face->employee());
  EXPECT_EQ(learner.count(), 1);
  EXPECT_EQ(school.count(), 1);
  EXPECT_EQ(features.count(), 1);

  loadStudent(text(learnerOfAWhiteLabelSchool()));  // the same learner again tells nobody
  EXPECT_EQ(learner.count(), 1);
  EXPECT_EQ(school.count(), 1);

  run(store->resetLearnerState());
  EXPECT_FALSE(face->hasLearner());
  EXPECT_TRUE(face->learnerName().isEmpty());
  EXPECT_TRUE(face->schoolLogo().isEmpty());
  EXPECT_TRUE(face->enabledFeatures().isEmpty());
  // One signal for the first load and one for the reset; the identical reload in between added
  // none.
  EXPECT_EQ(learner.count(), 2);
}

TEST_F(StoreQmlFaceTest, TheWhiteLabelAppBarsLogoIsSetWithTheSchoolAndClearedOnReset) {
  // The instance is shared by the whole process, so what one test leaves in it is visible to the
  // next.
  Edition& edition = *Edition::instance();
  loadStudent(text(learnerOfAWhiteLabelSchool()));
  edition.followStore(*store);
  EXPECT_EQ(edition.learnerSchoolLogo(), QUrl(u"https://img.example/logo.png"_qs));

  // The plain learner has no white label, so following the store again must drop the logo left by
  // the previous learner.
  loadStudent(text(studentJson()));
  edition.followStore(*store);
  EXPECT_FALSE(edition.hasLearnerSchoolLogo());

  loadStudent(text(learnerOfAWhiteLabelSchool()));
  run(store->resetLearnerState());
  edition.followStore(*store);
  EXPECT_FALSE(edition.hasLearnerSchoolLogo());
}

TEST_F(StoreQmlFaceTest, AFailedActionReachesTheFailureSignalAndBusyReturns) {
  QSignalSpy failed(face.get(), &ApiProviderQml::failed);
  QSignalSpy busy(face.get(), &ApiProviderQml::busyChanged);
  answer("GET", u"/v2/student"_qs, R"({"message":"kaputt"})", 500);

  face->reloadLearner();
  // reloadLearner hands back nothing to wait on, so the signal itself marks the end of the
  // request.
  waitUntil([&] { return !failed.isEmpty(); });
  ASSERT_EQ(failed.count(), 1);
  const QVariantMap failure = failed.first().first().toMap();
  EXPECT_EQ(failure.value("type").toString(), u"request"_qs);
  EXPECT_EQ(failure.value("status").toInt(), 500);
  EXPECT_TRUE(failure.value("path").toString().endsWith(u"v2/student"));
  EXPECT_FALSE(face->busy());
  // One change when the request starts and one when it ends, also when it ends in a failure.
  EXPECT_EQ(busy.count(), 2);
}

}  // namespace
}  // namespace morvik::test
