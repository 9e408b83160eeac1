/*
 * Connects the lesson pages' interface to the process-wide ApiProvider, Env and the URL launcher.
 * Each call looks its target up at that moment and keeps no copy, so pages read the current state.
 * Requests are coroutines that forward to one provider request and let its failure pass through to
 * the awaiting page.
 */
#include "lesson_page_store.h"

#include "provider/api/api_provider.h"
#include "utils/config/env.h"
#include "utils/launch/url_launcher.h"

#include <QLoggingCategory>

namespace morvik::lessons {

namespace {
// Info is the lowest level on by default, so the qCDebug line below writes nothing until a logging
// rule turns it on.
Q_LOGGING_CATEGORY(lcLessonStore, "morvik.lessons.store", QtInfoMsg)

// The store's own requests and fields, read when they are asked for.
class StoreLessonPageStore final : public LessonPageStore {
 public:
  // Signal to signal: a page that watches the interface hears the provider without knowing it.
  StoreLessonPageStore() { connect(&store(), &ApiProviderBase::changed, this, &LessonPageStore::changed); }

  bool employeeView() const override { return store().isEmployee(); }
  bool isFeatureEnabled(const MappedFeature& feature) const override { return store().isFeatureEnabled(feature); }
  const std::vector<Course>& courses() const override { return store().courses(); }

  QCoro::Task<CourseLessonStudent> putAttendance(QString courseLessonId, QString studentId,
                                                CourseLessonPatch body) override {
    // The ids and the body are by-value parameters, so they live in the coroutine's frame until
    // the request has ended, even when the caller's own strings are gone.
    co_return co_await store().putEmployeeCourseLessonStudent(courseLessonId, studentId, body);
  }
  QCoro::Task<File> uploadImageFromRam(QByteArray bytes) override { co_return co_await store().uploadImageFromRam(bytes); }
  QCoro::Task<void> patchSignature(SignerKind kind, QString lessonId, QString signerId, SignaturePatch body) override {
    // Each kind has its own request. A new SignerKind needs a case here, or its patch would end
    // without sending anything.
    switch (kind) {
      case SignerKind::courseLessonStudent:
        co_await store().patchEmployeeCourseLessonStudentSignature(lessonId, signerId, body);
        break;
      case SignerKind::drivingLessonEmployee:
        co_await store().patchEmployeeDrivingLessonEmployeeSignature(lessonId, signerId, body);
        break;
      case SignerKind::drivingLessonStudent:
        co_await store().patchEmployeeDrivingLessonStudentSignature(lessonId, signerId, body);
        break;
    }
  }
  QCoro::Task<Student> studentDetails(QString studentId) override {
    co_return co_await store().getEmployeeStudentDetails(studentId);
  }
  QCoro::Task<TrainingCardTopicStudent> putTrainingCard(QString studentId, QString drivingLessonId, QString topicId,
                                                       EmployeeStudentTrainingCardPost body) override {
    co_return co_await store().putEmployeeStudentTrainingCard(studentId, drivingLessonId, topicId, body);
  }

  QString mapSearchHost() const override { return Env::instance().mapSearchHost(); }
  QString imageStoreUrl() const override { return Env::instance().imageStoreUrl(); }
  QString qrCodecKey() const override { return Env::instance().qrCodecKey(); }
  void openUrl(const QUrl& url) override {
    // The caller is not told about a link that fails to open.
    if (!urlLauncher().openUrl(url)) qCDebug(lcLessonStore) << "the link did not open:" << url;
  }

 private:
  static ApiProvider& store() { return ApiProvider::instance(); }
};
}  // namespace

LessonPageStore& LessonPageStore::instance() {
  static auto* store = new StoreLessonPageStore();  // lives until the process ends
  return *store;
}

}  // namespace morvik::lessons
