#pragma once
// A client built like the process's, pointed at a fake back-end on 127.0.0.1, with every
// outside service of its stages in the test's hands.

#include "fake_account_service.h"
#include "fake_backend.h"
#include "http_client_setup.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <chrono>

namespace morvik::test {

class FixedLanguage : public net::LanguageSource {
 public:
  QString code = QStringLiteral("de");
  QString languageCode() const override { return code; }
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(backend.start(), 0);
    setup.language = language;
    setup.auth.storedToken = [this]() -> QCoro::Task<std::optional<QString>> {
      if (tokenReadFails) throw std::runtime_error("credential store locked");
      co_return storedToken;
    };
    setup.auth.accounts = accounts;
    setup.auth.apiBase = [this] { return backend.baseUrl(); };
    setup.auth.clientVersion = [] { return QStringLiteral("app 1.2.3 45 windows"); };
    setup.auth.pushRoute = [this](const QString& route) { pushedRoutes << route; };
    // Far above any pause of a loaded test machine; the timeout tests build impatient clients.
    setup.timeouts.transfer = std::chrono::seconds(10);
    client = net::buildHttpClient(setup);
  }

  QUrl url(const QString& path) const { return backend.baseUrl().resolved(QUrl(path)); }
  const RecordedRequest& lastRequest() const { return backend.requests().back(); }

  // Runs the request and returns the failure it must end with.
  net::RequestException failureOf(QCoro::Task<net::HttpResponse> task) {
    try {
      runTask(std::move(task));
    } catch (const net::RequestException& failure) {
      return failure;
    }
    ADD_FAILURE() << "the request succeeded";
    return net::RequestException(net::RequestFailureKind::unknown, {});
  }

  FakeBackend backend;
  std::shared_ptr<FixedLanguage> language = std::make_shared<FixedLanguage>();
  std::shared_ptr<FakeAccountService> accounts = std::make_shared<FakeAccountService>();
  std::optional<QString> storedToken;
  bool tokenReadFails = false;
  QStringList pushedRoutes;
  net::HttpClientSetup setup;
  std::unique_ptr<net::HttpClient> client;
};

}  // namespace morvik::test
