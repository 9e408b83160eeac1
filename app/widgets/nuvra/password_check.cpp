/*
 * Checks a typed password in a coroutine and reports the result by signals. submit raises busy_,
 * and check awaits the answer, then calls back to lower it and set wrong_. A submit during a
 * running check is dropped.
 */
#include "password_check.h"

#include "provider/exam.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcPasswordCheck, "morvik.widgets.password", QtInfoMsg)

QCoro::Task<> check(QPointer<PasswordCheck> self, QString text, std::function<void(bool)> done) {
  // Stays false when the check throws, so an error refuses the entry.
  bool passed = false;
  try {
    passed = co_await Exam::checkPassword(std::move(text));
  } catch (const std::exception& error) {
    qCWarning(lcPasswordCheck) << "the password could not be checked:" << error.what();
  }
  // The object may be destroyed during the wait; done holds a plain pointer to it, so it runs only
  // while self is set.
  if (self) done(passed);
}
}  // namespace

PasswordPrompt* PasswordPromptForeign::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(&PasswordPrompt::instance(), QQmlEngine::CppOwnership);
  return &PasswordPrompt::instance();
}

void PasswordCheck::submit(const QString& text) {
  if (busy_) return;
  setBusy(true);
  check(this, text, [this](bool passed) {
    setBusy(false);
    setWrong(!passed);
    emit wrongChanged();  // the verifier may have come meanwhile
    if (passed) emit this->passed();
  });
}

bool PasswordCheck::verifierMissing() const { return !Exam::hasPasswordVerifier(); }

void PasswordCheck::setBusy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  emit busyChanged();
}

void PasswordCheck::setWrong(bool wrong) {
  if (wrong_ == wrong) return;
  wrong_ = wrong;
  emit wrongChanged();
}

}  // namespace morvik

#include "moc_password_check.cpp"
