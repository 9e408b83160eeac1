#pragma once
// The one sign-out of every kind of sign-in: the pages are asked whether they may go, then the push
// token goes, the learner's state goes while its credential still names the account, then the
// credential, then the account user, and the start route is opened. A failing step is logged and
// the rest still runs; a second call while one runs joins it.

#include <QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace morvik {

struct LogoutServices {
  // Whether the pages on the stack let the sign-out remove them (a drive being edited asks the
  // learner); a refusal ends the sign-out before anything is done. None: nobody is asked.
  std::function<QCoro::Task<bool>()> mayLeavePages;
  // This installation's push token; fails with push::MissingPluginException where there is no
  // push service, which counts as no token.
  std::function<QCoro::Task<std::optional<QString>>()> pushToken;
  std::function<QCoro::Task<>(QString token)> deletePushToken;  // DELETE "v2/student/fcm-token"
  // Hands a failure to the central error dialog without waiting for it.
  std::function<void(std::exception_ptr failure)> showFailure;
  std::function<QCoro::Task<>()> resetLearnerState;
  std::function<bool()> publicLearning;
  std::function<QCoro::Task<>()> forgetAllAccounts;
  std::function<QCoro::Task<>()> clearStorage;
  std::function<QCoro::Task<>()> removeAuthToken;
  std::function<QCoro::Task<>()> signOut;
  // In place of every page, which were asked already.
  std::function<void()> openStartRoute;
};

// Completes when the start route has been asked for.
QCoro::Task<> logout(LogoutServices services);

}  // namespace morvik
