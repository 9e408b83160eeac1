#pragma once
// The start-up steps of the running application. Steps of subsystems that are not built yet
// complete at once; their owners fill them in.

#include "startup_steps.h"
#include "window_setup.h"

#include <QFuture>

#include <functional>
#include <memory>

namespace morvik {

class AppStartupSteps : public StartupSteps {
 public:
  // The localisation needs the UI engine, which this library does not know.
  explicit AppStartupSteps(std::function<void()> initializeLocalization)
      : initializeLocalization_(std::move(initializeLocalization)) {}

  void setUpLogging() override;
  void ensureToolkit() override;
  QCoro::Task<> loadWhitelabel() override;
  void initializeLocalization() override;
  void initializeTimeZones() override;
  QCoro::Task<> initializePublicLearning() override;
  QCoro::Task<> initializeExam() override;
  QCoro::Task<> registerHttpInterceptors() override;
  QCoro::Task<> loadEnv() override;
  QCoro::Task<> registerGoogleSignIn() override;
  QCoro::Task<> initializeFirebase() override;
  QCoro::Task<> initializeNotifications() override;
  QCoro::Task<> registerUrlScheme() override;
  void registerWindowSetup() override;
  QCoro::Task<> toolkitReady() override;
  QCoro::Task<> initializeMediaEngine() override;

 private:
  std::function<void()> initializeLocalization_;
  QFuture<void> fontDatabase_;
  std::unique_ptr<WindowSetupFrame> windowFrame_;
};

}  // namespace morvik
