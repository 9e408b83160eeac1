#pragma once
// What the start screen decides, once per screen: the minimum-build check, the start decision
// (exam screens, ticket sign-in, intro or the learner's data and the home page) and the legacy
// user's load. A later run supersedes an earlier one: the earlier finishes what it awaits but no
// longer navigates, shows dialogs or makes demo data. Once the build is found too old, nothing
// here replaces the update page.

#include "start_decision_services.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace morvik {

// How one run of the decision ended, for the screen's view.
enum class StartOutcome { navigated, dialog, superseded };

class StartDecision {
 public:
  // cause: the failure that ended the decision at the central error dialog, else empty.
  using Ended = std::function<void(StartOutcome, std::exception_ptr cause)>;

  // The services outlive every run (the process's are never destroyed).
  explicit StartDecision(std::shared_ptr<StartDecisionServices> services);

  // Starts the three jobs, each up to its first wait; nobody waits for them. `ended` hears how
  // the decision itself ended.
  void start(std::optional<QString> ticketCode, Ended ended = {});

 private:
  struct Run;
  static QCoro::Task<> minimumBuildCheck(std::shared_ptr<Run> run);
  static QCoro::Task<> legacyUserLoad(std::shared_ptr<Run> run);
  static QCoro::Task<> decide(std::shared_ptr<Run> run, std::optional<QString> ticketCode, Ended ended);
  static QCoro::Task<StartOutcome> examMode(std::shared_ptr<Run> run);
  static QCoro::Task<StartOutcome> normalMode(std::shared_ptr<Run> run, std::optional<QString> ticketCode);
  static QCoro::Task<> completeLoad(std::shared_ptr<Run> run, QCoro::Task<> rest);
  static QCoro::Task<> signInWithTicket(std::shared_ptr<Run> run, QString ticketCode);
  static QCoro::Task<> studentFirebaseAuthTokenMigration(std::shared_ptr<StartDecisionServices> services);
  static QCoro::Task<> pushTokenRegistration(std::shared_ptr<Run> run);

  std::shared_ptr<StartDecisionServices> services_;
};

}  // namespace morvik
