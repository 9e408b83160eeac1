#pragma once
// An account service for tests: nobody signed in, or one user whose ID token request gives a
// token, nothing, or throws what the test scripted.

#include "account_service.h"

#include <exception>
#include <functional>
#include <memory>

namespace morvik::test {

class FakeAccountUser : public net::AccountUser {
 public:
  // Either a token (possibly none) or a failure to throw.
  std::optional<QString> token;
  std::exception_ptr failure;
  int tokenRequests = 0;

  QCoro::Task<std::optional<QString>> getIdToken(bool) override {
    ++tokenRequests;
    if (failure) std::rethrow_exception(failure);
    co_return token;
  }
};

class FakeAccountService : public net::AccountService {
 public:
  std::shared_ptr<FakeAccountUser> user;  // null: nobody signed in

  std::shared_ptr<net::AccountUser> currentUser() const override { return user; }

  FakeAccountUser& signIn(std::optional<QString> token) {
    user = std::make_shared<FakeAccountUser>();
    user->token = std::move(token);
    return *user;
  }
};

}  // namespace morvik::test
