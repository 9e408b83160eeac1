/*
 * Feeds the appointment list from the store and reloads its two sources together. update() hands
 * the current education to the calendar model, while refresh() runs both requests as one action.
 */
#include "student_appointments_controller.h"

#include "provider/api/api_provider.h"

#include <exception>

namespace morvik {

namespace {

// The work's failure goes to *failure instead of the awaiting coroutine.
QCoro::Task<> capturing(QCoro::Task<> work, std::exception_ptr* failure) {
  // The await has to stay inside the try, since a coroutine's failure surfaces where it is
  // awaited. The pointer must outlive this task.
  try {
    co_await std::move(work);
  } catch (...) {
    *failure = std::current_exception();
  }
}

QCoro::Task<> reloadLearner(ApiProvider* store) { co_await store->getV2Student(); }

QCoro::Task<> reloadBoth(ApiProvider* store) {
  // Both start before either is waited for.
  std::exception_ptr educationFailure;
  std::exception_ptr learnerFailure;
  QCoro::Task<> education = capturing(reloadEducation(store), &educationFailure);
  QCoro::Task<> learner = capturing(reloadLearner(store), &learnerFailure);
  co_await std::move(education);
  co_await std::move(learner);
  // Checked only after both have ended, because the tasks write into this frame's locals. If both
  // failed, the education's failure is the one reported.
  if (educationFailure) std::rethrow_exception(educationFailure);
  if (learnerFailure) std::rethrow_exception(learnerFailure);
}

}  // namespace

StudentAppointmentsController::StudentAppointmentsController(QObject* parent)
    : StudentAppointmentsController(ApiProvider::instance(), parent) {}

StudentAppointmentsController::StudentAppointmentsController(ApiProvider& store, QObject* parent)
    : EducationPageController(store, parent), calendar_(store, {}) {
  watchStore();
}

void StudentAppointmentsController::update() {
  // A null education tells the model that there is nothing to list.
  calendar_.setEducation(readError() ? &*store_.studentEducation() : nullptr, store_.educationRevision());
  emit changed();
}

void StudentAppointmentsController::refresh() {
  // A second pull during a running reload is dropped, not queued.
  if (busy()) return;
  runAction(reloadBoth(&store_), "refreshing the appointments");
}

}  // namespace morvik

#include "moc_student_appointments_controller.cpp"
