// The process's store with its real neighbours: what it hands on leaves the process protected.

#include "store_fixture.h"
#include "store_records.h"

#include "provider/exam.h"
#include "provider/exam_password.h"

#include <QFile>

namespace morvik::test {
namespace {

TEST_F(StoreTest, ProcessStoreKeepsTheExamPasswordAsACredential) {
  answer("GET", u"/v2/exam-computer"_qs,
         text({{"id", "ec-1"},
               {"admin_password", "geheim"},
               {"driving_school", {{"learning_algorithm", ordered_json::object()}}}}));

  run(ApiProvider::instance().getV2ExamComputer(u"station-token"_qs));

  // Only the password's verifier is kept, and it checks.
  waitUntil([&] { return credentials->secrets.contains(u"exam_password"_qs); });
  EXPECT_NE(credentials->secrets.value(u"exam_password"_qs), u"geheim"_qs);
  EXPECT_TRUE(exam_password::isVerifier(credentials->secrets.value(u"exam_password"_qs)));
  EXPECT_TRUE(run(Exam::checkPassword(u"geheim"_qs)));
  EXPECT_EQ(ApiProvider::instance().examComputer().adminPassword, std::nullopt);
  QFile file(folder.filePath(u"preferences.json"_qs));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("geheim"));
}

}  // namespace
}  // namespace morvik::test
