/*
 * Runs the app's start as three concurrent jobs: a build check, the choice of the first page and a
 * load for employees. The page choice takes the exam or the normal path; the normal one settles
 * the sign-in, starts the learner's loads side by side and ends at a page or a dialog. The jobs
 * share one Run, and a counter held by the services tells whether it is still the latest. QCoro
 * tasks begin at the call and run on when their handle is dropped, so co_await only collects a
 * load's end.
 */
#include "start_decision.h"

#include "demo_learning_data.h"
#include "preferred_locale.h"

#include "notifications_service.h"
#include "request_exception.h"

#include <QCoroTimer>
#include <QHash>
#include <QLoggingCategory>

#include <vector>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcStart, "morvik.start", QtInfoMsg)

const QString kRestartAfterNotice = u"Neuladen"_qs;

QString describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return u"unknown failure"_qs;
  }
}

// Gives the HTTP status only for a badResponse failure; the rest yield 0, so a test for 401 or 417
// can't match a lost connection.
int statusOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const net::RequestException& error) {
    return error.kind() == net::RequestFailureKind::badResponse ? error.statusCode() : 0;
  } catch (...) {
    return 0;
  }
}

// No answer arrived: the back-end could not be reached, which the response cache answers for
// where it can. An error status is a refusal.
bool isConnectionFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const net::RequestException& error) {
    return !error.response() && error.kind() != net::RequestFailureKind::cancel;
  } catch (...) {
    return false;
  }
}

bool isRequestFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const net::RequestException&) {
    return true;
  } catch (...) {
    return false;
  }
}

// A task's failure as a value; a task cannot carry a bare exception_ptr.
struct Failure {
  std::exception_ptr error;
  explicit operator bool() const { return bool(error); }
};

// Awaits the work and gives its failure instead of throwing it.
QCoro::Task<Failure> failureOf(QCoro::Task<> work) {
  // The failure becomes a value because C++ forbids co_await inside a catch handler, and the 401
  // branch in normalMode has to await its clean-up.
  std::exception_ptr error;
  try {
    co_await std::move(work);
  } catch (...) {
    error = std::current_exception();
  }
  co_return Failure{error};
}

// Swallows the work's failure, so it can be awaited without a try or dropped to run unattended.
// The pointer is read after the wait and must outlive the work; the callers pass string literals.
QCoro::Task<> logged(QCoro::Task<> work, const char* what) {
  if (const Failure failure = co_await failureOf(std::move(work)))
    qCDebug(lcStart) << what << "failed:" << describe(failure.error);
}

// Every task was started before; each is awaited, the first failure is passed on.
QCoro::Task<> joined(std::vector<QCoro::Task<>> tasks) {
  // First means first in the vector, not in time. If the catalogues fail with 417 and the progress
  // with 500, the 417 is passed on even when the 500 came earlier, and normalMode's test for 417
  // relies on that.
  std::exception_ptr first;
  for (QCoro::Task<>& task : tasks) {
    const Failure failure = co_await failureOf(std::move(task));
    if (failure && !first) first = failure.error;
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace

// State of one start, held through shared_ptr by each job's coroutine, so it lasts until the last
// of them ends.
struct StartDecision::Run {
  std::shared_ptr<StartDecisionServices> services;
  quint64 generation = 0;
  bool examModelNoticeShown = false;
  std::exception_ptr cause;  // what ended the run at the central error dialog

  // The central error dialog that ends the run, with "Neuladen" into a new start.
  void stop(std::exception_ptr failure, const char* what) {
    qCWarning(lcStart).noquote() << "the start stopped:" << what << "failed:" << describe(failure);
    cause = failure;
    services->handleFailure(failure, restart());
  }

  // When a second start raises latestRun from 1 to 2, the run with generation 1 fails this test
  // from then on, though its requests still finish.
  bool current() const { return services->runState().latestRun == generation; }
  // A superseded run and a run behind the update page leave the screen alone.
  bool mayNavigate() const { return current() && !services->runState().updateRequired; }
  std::function<void()> restart() const {
    // The dialog keeps the action, and the services may keep the dialog: no strong hold.
    return [weak = std::weak_ptr<StartDecisionServices>(services)] {
      if (const auto services = weak.lock()) services->clearAllAndNavigateNamed(NavigationRoute::fetcher);
    };
  }
};

StartDecision::StartDecision(std::shared_ptr<StartDecisionServices> services) : services_(std::move(services)) {}

void StartDecision::start(std::optional<QString> ticketCode, Ended ended) {
  auto run = std::make_shared<Run>();
  run->services = services_;
  // Must come before the jobs, which run at once up to their first wait and compare against this
  // number. updateRequired is not reset, so a build found too old stays so for later runs.
  run->generation = ++services_->runState().latestRun;
  minimumBuildCheck(run);
  // In normal mode this returns at the zero-length sleep at the latest, which lets legacyUserLoad
  // send its request.
  decide(run, std::move(ticketCode), std::move(ended));
  legacyUserLoad(run);
}

QCoro::Task<> StartDecision::minimumBuildCheck(std::shared_ptr<Run> run) {
  const std::shared_ptr<StartDecisionServices> services = run->services;
  try {
    const qint64 minimum = co_await services->getMinBuildNumber();
    if (services->buildNumber() < minimum) {
      // Set even by an outdated run, because the finding concerns the build and not the run; only
      // the page change is left to the latest one. A build equal to the minimum passes: with a
      // minimum of 120, build 119 lands here and 120 doesn't.
      services->runState().updateRequired = true;
      if (run->current()) services->replaceRouteNamed(NavigationRoute::updateApp);
    }
  } catch (const std::exception& error) {
    qCDebug(lcStart) << "minimum-build check failed:" << error.what();
  }
}

QCoro::Task<> StartDecision::legacyUserLoad(std::shared_ptr<Run> run) {
  const std::shared_ptr<StartDecisionServices> services = run->services;
  try {
    if (co_await services->getUserIsEmployee()) {
      logged(services->getUserCourses(), "the employee's courses");
      logged(services->getUserDrivingLessons(), "the employee's driving lessons");
      logged(services->getEmployeeColleagues(), "the employee's colleagues");
    }
  } catch (const std::exception& error) {
    qCDebug(lcStart) << "legacy user not loaded:" << error.what();
  }
}

QCoro::Task<> StartDecision::decide(std::shared_ptr<Run> run, std::optional<QString> ticketCode, Ended ended) {
  StartOutcome outcome = StartOutcome::superseded;
  try {
    if (run->services->examActivated()) {
      outcome = co_await examMode(run);
    } else {
      outcome = co_await normalMode(run, std::move(ticketCode));
    }
  } catch (const std::exception& error) {
    qCWarning(lcStart) << "start decision failed:" << error.what();
  }
  // A newer run may have begun during the waits, so even a result of navigated is turned into
  // superseded here.
  if (!run->current()) outcome = StartOutcome::superseded;
  if (ended) ended(outcome, outcome == StartOutcome::dialog ? run->cause : std::exception_ptr());
}

QCoro::Task<StartOutcome> StartDecision::examMode(std::shared_ptr<Run> run) {
  const std::shared_ptr<StartDecisionServices> services = run->services;
  // No exam on a station the host could not lock down: the page says why.
  if (services->examLockDownRefused()) {
    services->replaceWithPage(u"ExamLockDownRefusedScreen"_qs, {});
    co_return StartOutcome::navigated;
  }
  const QString token = co_await services->examCode();
  // The four requests run side by side from these calls; the loop then waits for them in order. A
  // failed load is logged and doesn't keep the exam page from opening.
  std::vector<QCoro::Task<>> loads;
  loads.push_back(services->getV2ExamComputer(token));
  loads.push_back(services->getV2ExamComputerOpenLearningSessions(token));
  loads.push_back(services->getV2ExamComputerQuestionCatalogs(token));
  loads.push_back(services->getV2Languages());
  for (QCoro::Task<>& load : loads) co_await logged(std::move(load), "an exam-computer load");
  co_await logged(services->questionCalculator().updateQuestionAnswers(), "the answers' recomputation");
  if (!run->mayNavigate()) co_return StartOutcome::superseded;
  // Read again because the code and the exam state may have changed during the loads. An empty
  // code in exam mode leads to the setup page; a code, or exam mode switched off meanwhile, leads
  // to the home page.
  const QString code = co_await services->examCode();
  if (services->examActivated() && code.isEmpty()) {
    services->replaceWithPage(u"ExamSetupScreen"_qs, {{u"animateEntrance"_qs, true}});
  } else {
    services->replaceWithPage(u"ExamHomeScreen"_qs, {});
  }
  co_return StartOutcome::navigated;
}

QCoro::Task<StartOutcome> StartDecision::normalMode(std::shared_ptr<Run> run, std::optional<QString> ticketCode) {
  const std::shared_ptr<StartDecisionServices> services = run->services;
  // The language shown at the last run, at once: a restart, an offline start and a new sign-in
  // keep it until the learner's record (which still decides) is read.
  if (!services->languageChosen()) {
    const std::optional<QString> shown = co_await services->lastDisplayLanguage();
    if (shown) services->setLocale(*shown);
  }
  QCoro::Task<> languages = services->getV2Languages();
  // The start's first wait: the legacy user's request goes out before anything else of this run.
  co_await QCoro::sleepFor(std::chrono::milliseconds(0));

  // A failed ticket doesn't end the run: a token stored earlier or the account service's sign-in
  // can still carry it on below.
  if (ticketCode) co_await logged(signInWithTicket(run, *ticketCode), "ticket sign-in");

  std::optional<QString> token;
  try {
    token = co_await services->authToken();
  } catch (const std::exception& error) {
    qCWarning(lcStart) << "the stored token can't be read:" << error.what();
  }
  const bool signedIn = services->isSignedIn() || (token && !token->isEmpty());

  if (!signedIn) {
    co_await logged(std::move(languages), "the language list");
    if (!run->mayNavigate()) co_return StartOutcome::superseded;
    try {
      services->replaceRouteNamed(NavigationRoute::intro);
      co_return StartOutcome::navigated;
    } catch (const std::exception& error) {
      qCWarning(lcStart) << "the intro can't be opened:" << error.what();
    }
    const bool main = services->mainEdition();
    services->showNativeDialog(u"Kein Internet"_qs,
                               main ? u"Bitte verbinde dich mit dem Internet wenn du Nuvra nutzen möchtest"_qs
                                    : u"Bitte verbinde dich mit dem Internet wenn du {name} nutzen möchtest"_qs,
                               main ? QVariantMap() : QVariantMap{{u"name"_qs, services->editionTitle()}},
                               u"Bestätigen"_qs, run->restart());
    co_return StartOutcome::dialog;
  }

  // Sent before the language list is awaited, so the requests overlap. If the learner's record
  // fails, the catalogue task is dropped: it runs to its end and its failure goes unheard.
  QCoro::Task<> student = services->getV2Student();
  std::vector<QCoro::Task<>> catalogLoads;
  catalogLoads.push_back(services->getV2StudentQuestionCatalogs());
  catalogLoads.push_back(services->getV2StudentQuestionProgress());
  QCoro::Task<> catalogs = joined(std::move(catalogLoads));

  // languageId() has nothing to give without languages, so the list must have ended before the
  // learner's locale is set below.
  co_await logged(std::move(languages), "the language list");

  if (const Failure failure = co_await failureOf(std::move(student))) {
    // An outdated run must stop here: its 401 may belong to an old token, and the clean-up below
    // would wipe a newer sign-in.
    if (!run->current()) co_return StartOutcome::superseded;
    if (statusOf(failure.error) == 401) {
      // The server no longer takes this sign-in: nothing of the learner stays, then it is forgotten.
      co_await logged(services->resetLearnerState(), "resetting the learner's state");
      co_await logged(services->signOut(), "signing out of the account service");
      // Both sign-ins must be gone before the fetcher opens, since either alone makes the next run
      // count as signed in. Each step is logged separately, so one failing doesn't hold up the
      // next.
      co_await logged(services->removeAuthToken(), "removing the API token");
      if (run->mayNavigate()) services->replaceRouteNamed(NavigationRoute::fetcher);
      co_return StartOutcome::navigated;
    }
    // Nothing of the learner is cached, or the server refused: a start without the learner is none.
    run->stop(failure.error, "the learner's record");
    co_return StartOutcome::dialog;
  }
  if (const std::optional<QString> language = services->languageId()) services->setLocale(*language);
  logged(studentFirebaseAuthTokenMigration(services), "the token migration");

  logged(services->getV2StudentEducation(), "the education");
  // Started before the catalogues are awaited, so they overlap; completeLoad collects them later.
  // The education stays outside this group, and its failure has no effect on the outcome.
  std::vector<QCoro::Task<>> restLoads;
  restLoads.push_back(services->getV2StudentNotifications());
  restLoads.push_back(services->getV2StudentLogbook());
  restLoads.push_back(services->getV2StudentFeedbackOptionCategories());
  restLoads.push_back(services->getV2StudentLearningResources());
  QCoro::Task<> rest = joined(std::move(restLoads));

  if (const Failure failure = co_await failureOf(std::move(catalogs))) {
    // Only a 417 in the current run brings the notice; other failures here are logged and the
    // start goes on.
    if (statusOf(failure.error) == 417 && !run->examModelNoticeShown && run->current()) {
      run->examModelNoticeShown = true;
      services->showNativeDialog(u"Keine Prüfungsmodelle"_qs,
                                 QStringLiteral("Deine Fahrschule hat keine Prüfungsmodelle für dich eingestellt "
                                                "(A, AM, B usw.), bitte melde dich bei deiner Fahrschule"),
                                 {}, kRestartAfterNotice, run->restart());
    } else {
      qCDebug(lcStart) << "catalogues or progress not loaded:" << describe(failure.error);
    }
  }

  // The notice doesn't stop the loads. After a 417 with the rest loaded, the latest run still
  // opens the home page and the outcome becomes navigated; if the rest fails with a 500, no second
  // dialog follows and the outcome stays dialog with an empty cause.
  StartOutcome outcome = run->examModelNoticeShown ? StartOutcome::dialog : StartOutcome::navigated;
  const Failure failure = co_await failureOf(completeLoad(run, std::move(rest)));
  if (failure) {
    if (run->current() && !run->examModelNoticeShown) {
      run->stop(failure.error, "loading the learner's data");
    } else {
      qCDebug(lcStart) << "loading the learner's data failed:" << describe(failure.error);
    }
    outcome = StartOutcome::dialog;
  } else if (run->mayNavigate()) {
    outcome = StartOutcome::navigated;
  }

  pushTokenRegistration(run);
  co_return outcome;
}

// Steps 10 to 13: the answers recomputed, the demo data, the rest of the loads, the home page.
QCoro::Task<> StartDecision::completeLoad(std::shared_ptr<Run> run, QCoro::Task<> rest) {
  // The reference holds because run, taken by value, keeps the services alive as long as this
  // coroutine; the clock lambda below relies on the same.
  StartDecisionServices& services = *run->services;
  co_await services.questionCalculator().updateQuestionAnswers();
  const std::optional<LoadedLearner> learner = services.learner();
  if (learner && learner->insertFakeLearningData && run->current()) {
    DemoLearningData demo = makeDemoLearningData(services.questionCalculator(), [&services] { return services.now(); });
    if (!demo.answers.empty()) {
      services.questionCalculator().replaceQuestionAnswers(std::move(demo.answers));
      co_await services.questionCalculator().updateQuestionAnswers();
    }
  }
  // The learner came from the back-end or from the cache; what the cache lacks while the
  // back-end cannot be reached is missing from its page, not a reason to stay at the start.
  if (const Failure failure = co_await failureOf(std::move(rest))) {
    // A failure without a response lets the home page open; a 500 or a cancelled request goes back
    // to normalMode as a failed load. The joined task passes on one failure, so that one decides.
    if (!isConnectionFailure(failure.error)) std::rethrow_exception(failure.error);
    qCWarning(lcStart).noquote() << "starting without the back-end:" << describe(failure.error);
  }
  if (run->mayNavigate()) services.clearAllAndNavigateNamed(NavigationRoute::homepage);
}

QCoro::Task<> StartDecision::signInWithTicket(std::shared_ptr<Run> run, QString ticketCode) {
  const std::shared_ptr<StartDecisionServices> services = run->services;
  const QString token = co_await services->postV2AuthAuthToken(ticketCode);
  co_await services->setAuthToken(token);  // before the navigation whose run reads it
  const QString language = currentLanguageCode(services->preferredLanguageCode());
  // German goes straight to the fetcher. For another code, such as "fr", the learner is loaded,
  // the preference is sent to the server and the choice page opens instead.
  if (language == u"de") {
    if (run->mayNavigate()) services->replaceRouteNamed(NavigationRoute::fetcher);
    co_return;
  }
  co_await services->getV2Student();
  co_await services->patchV2StudentLanguagePreferred(language);
  if (!run->mayNavigate()) co_return;
  // Completes when the choice page has gone, so normalMode waits until then and goes on with the
  // token stored above.
  co_await services->showDifferentLanguageScreen();
}

QCoro::Task<> StartDecision::studentFirebaseAuthTokenMigration(std::shared_ptr<StartDecisionServices> services) {
  const std::optional<QString> stored = co_await services->authToken();
  // No token is stored when the account service alone vouched for the sign-in; the learner's
  // ticket code is then exchanged for one, which later starts can read. It needs the loaded
  // learner, hence the call after getV2Student.
  if (stored && !stored->isEmpty()) co_return;
  const std::optional<LoadedLearner> learner = services->learner();
  if (!learner || !learner->ticketCode || learner->ticketCode->isEmpty()) co_return;
  const QString token = co_await services->postV2AuthAuthToken(*learner->ticketCode);
  co_await services->setAuthToken(token);
}

QCoro::Task<> StartDecision::pushTokenRegistration(std::shared_ptr<Run> run) {
  const std::shared_ptr<StartDecisionServices> services = run->services;
  std::exception_ptr failure;
  try {
    if (const std::optional<QString> token = co_await services->pushToken())
      co_await services->putV2StudentFcmToken(*token);
  } catch (const push::MissingPluginException& missing) {
    qCDebug(lcStart) << "no push service:" << missing.what();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // A dialog appears only for a failed request, and not on top of the exam-model notice. It gets
  // no confirm action, as the page choice is already over.
  if (isRequestFailure(failure) && run->current() && !run->examModelNoticeShown) {
    services->handleFailure(failure, {});
  } else {
    qCDebug(lcStart) << "push token not registered:" << describe(failure);
  }
}

}  // namespace morvik
