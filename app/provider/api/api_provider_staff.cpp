// The legacy user account and what an employee sees: courses, driving lessons, colleagues.

#include "api_provider.h"

#include "models/runtime/model_clone.h"

namespace morvik {

Task<User> ApiProvider::getUser() {
  co_return co_await fetchNotifyListeners(ApiProviderBase::getUser(),
                                          [this](const User& record) { user_ = record.clone(); });
}

Task<List<Course>> ApiProvider::getUserCourses() {
  co_return co_await fetchNotifyListeners(ApiProviderBase::getUserCourses(),
                                          [this](const List<Course>& list) { courses_ = models::cloneValue(list); });
}

// The lessons go to the caller only; the store keeps none of them.
Task<List<DrivingLesson>> ApiProvider::getUserDrivingLessons() {
  co_return co_await fetchNotifyListeners(ApiProviderBase::getUserDrivingLessons(), [](const List<DrivingLesson>&) {});
}

Task<List<Employee>> ApiProvider::getEmployeeColleagues() {
  co_return co_await fetchNotifyListeners(ApiProviderBase::getEmployeeColleagues(), [this](const List<Employee>& list) {
    colleagues_ = models::cloneValue(list);
  });
}

}  // namespace morvik
