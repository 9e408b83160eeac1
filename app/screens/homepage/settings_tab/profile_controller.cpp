/*
 * Reads the user page's values from the store at each call and runs the account deletion. As no
 * value is cached, the store's change signal is passed straight on and bindings read again. The
 * flag deleting_ blocks a second deletion until the first has failed or its sign-out has finished.
 */
#include "profile_controller.h"

#include "settings_effects.h"
#include "settings_rules.h"

#include "models/v2_driving_school.h"
#include "models/v2_image.h"

#include <QPointer>

namespace morvik {

ProfileController::ProfileController(QObject* parent) : ProfileController(ApiProvider::instance(), parent) {}

ProfileController::ProfileController(ApiProvider& store, QObject* parent) : ActionController(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &ProfileController::changed);
}

QString ProfileController::name() const {
  const auto& student = store_.student();
  return student ? student->firstname + u' ' + student->surname : QString();
}

QString ProfileController::avatarName() const {
  return store_.student() ? capitalizedName(*store_.student()) : QString();
}

QUrl ProfileController::picture() const {
  const V2Image* image = store_.student() ? store_.student()->profilePicture.get() : nullptr;
  // A missing picture and one with an empty address both give an empty QUrl.
  return image && !image->url.isEmpty() ? QUrl(image->url) : QUrl();
}

QString ProfileController::modules() const { return ticketModules(store_).join(u", "_qs); }

QString ProfileController::schoolName() const {
  const V2DrivingSchool* school = store_.student() ? store_.student()->drivingSchool.get() : nullptr;
  return school ? school->name : QString();
}

QString ProfileController::confirmationWord() const { return deletionConfirmationWord(); }

bool ProfileController::matches(const QString& typed) const { return deletionConfirmed(typed, confirmationWord()); }

void ProfileController::setDeleting(bool deleting) {
  if (deleting == deleting_) return;
  deleting_ = deleting;
  emit deletingChanged();
}

void ProfileController::deleteAccount() {
  if (deleting_) return;
  setDeleting(true);
  runDeletion(this, &store_);
}

QCoro::Task<> ProfileController::runDeletion(QPointer<ProfileController> self, ApiProvider* store) {
  try {
    co_await store->deleteUser();
  } catch (const std::exception& failure) {
    if (!self) co_return;
    // Cleared before the signals, so a handler that calls deleteAccount() again is not turned
    // away.
    self->setDeleting(false);
    emit self->deletionFailed();
    self->reportFailure(failure, "deleting the account");
    co_return;
  }
  // Sent before the sign-out, while `deleting` is still true.
  if (self) emit self->deleted();
  // Runs even if the page is gone by now, because the account is already deleted on the server.
  co_await settingsEffects().logout();
  // Tested anew, as the page can also disappear during the sign-out.
  if (self) self->setDeleting(false);
}

}  // namespace morvik

#include "moc_profile_controller.cpp"
