#pragma once
// The steps of the app library's start-up, in the order they run. Awaited steps return a task
// that has finished before the next step starts; the others are started and left running.

#include <QCoroTask>

namespace morvik {

class StartupSteps {
 public:
  virtual ~StartupSteps() = default;

  virtual void setUpLogging() = 0;
  // Starts what the toolkit needs before the root view (the font database) on a worker thread:
  // it runs beside the steps up to toolkitReady, the last one.
  virtual void ensureToolkit() = 0;
  virtual QCoro::Task<> loadWhitelabel() = 0;
  virtual void initializeLocalization() = 0;
  virtual void initializeTimeZones() = 0;
  virtual QCoro::Task<> initializePublicLearning() = 0;
  virtual QCoro::Task<> initializeExam() = 0;
  virtual QCoro::Task<> registerHttpInterceptors() = 0;  // not awaited
  virtual QCoro::Task<> loadEnv() = 0;
  virtual QCoro::Task<> registerGoogleSignIn() = 0;  // not awaited
  virtual QCoro::Task<> initializeFirebase() = 0;
  virtual QCoro::Task<> initializeNotifications() = 0;  // not awaited
  // Registers the window set-up that runs once the first frame is drawn.
  virtual void registerWindowSetup() = 0;
  virtual QCoro::Task<> toolkitReady() = 0;
  // After the first frame, not awaited: writing the desktop entry and starting xdg-mime cost
  // the first frame some 10 ms.
  virtual QCoro::Task<> registerUrlScheme() = 0;
  // After the first frame: libmpv and the hundred-odd libraries under it take longer to load
  // than everything the first frame needs.
  virtual QCoro::Task<> initializeMediaEngine() = 0;
};

}  // namespace morvik
