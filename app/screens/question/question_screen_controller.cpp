#include "question_screen_controller.h"

#include "exam_question_result_data.h"
#include "system_ui.h"

#include "provider/desktop_layout_option.h"
#include "utils/navigation/page_route.h"
#include "widgets/nuvra/request_failure_report.h"

#include "models/learning/session_bodies.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcQuestionScreen, "morvik.question.screen", QtInfoMsg)

namespace morvik {
namespace {

constexpr int kDefaultPassPercentage = 80;

QuestionScreenMode modeFromName(const QString& name) {
  if (name == u"nuvraCorrectPreview") return QuestionScreenMode::nuvraCorrectPreview;
  if (name == u"nuvraExam") return QuestionScreenMode::nuvraExam;
  if (name == u"officialExam") return QuestionScreenMode::officialExam;
  return QuestionScreenMode::nuvra;
}

}  // namespace

QuestionScreenController::QuestionScreenController(QObject* parent)
    : QuestionScreenController(appQuestionScreenServices(), parent) {}

QuestionScreenController::QuestionScreenController(QuestionScreenServices& services, QObject* parent)
    : ActionController(parent), services_(services), index_(services.catalogIndex()) {
  clock_.setInterval(1000);
  connect(&clock_, &QTimer::timeout, this, &QuestionScreenController::tick);
}

QuestionScreenController::~QuestionScreenController() { appSystemUi().setEnabledSystemUIMode(SystemUiMode::edgeToEdge); }

void QuestionScreenController::applyFocusMode(bool focus) {
  appSystemUi().setEnabledSystemUIMode(focus ? SystemUiMode::immersiveSticky : SystemUiMode::edgeToEdge);
}

void QuestionScreenController::setRequest(const QuestionScreenRequest& request) { request_ = request; }

void QuestionScreenController::readRequest() {
  if (request_) {
    mode_ = request_->mode;
    examModels_ = request_->examModels;
    shuffle_ = request_->shuffle;
    reorder_ = request_->reorder;
    sessionType_ = request_->learningSessionType;
    currentTry_ = request_->currentTry;
    retrySessionId_ = request_->retryLearningSessionId;
    return;
  }
  mode_ = modeFromName(modeName_);
  examModels_ = requestedExamModels();
  sessionType_ = learningSessionTypeValue_.isNull() ? QString() : learningSessionTypeValue_.toString();
  if (!retryLearningSessionValue_.isNull() && retryLearningSessionValue_.isValid())
    retrySessionId_ = retryLearningSessionValue_.toString();
  if (!openSession_ && openLearningSessionValue_.isValid() && !openLearningSessionValue_.isNull()) {
    auto session = std::make_shared<V2LearningSession>();
    session->id = openLearningSessionValue_.toString();
    openSession_ = std::move(session);
  }
}

std::vector<V2ExamQuestion> QuestionScreenController::requestedQuestions() const {
  if (request_) return request_->questions;
  if (questionsValue_.metaType() == QMetaType::fromType<ExamQuestionList>())
    return questionsValue_.value<ExamQuestionList>();
  // A list of question ids (the named route and the question links).
  std::vector<V2ExamQuestion> questions;
  const CatalogIndex& catalog = index();
  for (const QVariant& entry : questionsValue_.toList()) {
    bool isNumber = false;
    const qint64 id = entry.toLongLong(&isNumber);
    if (V2Question* question = isNumber ? catalog.questionById(id) : nullptr) questions.push_back({question, nullptr});
  }
  return questions;
}

ExamModelList QuestionScreenController::requestedExamModels() const {
  if (examModelsValue_.metaType() == QMetaType::fromType<ExamModelList>()) return examModelsValue_.value<ExamModelList>();
  ExamModelList models;
  const CatalogIndex& catalog = index();
  for (const QVariant& entry : examModelsValue_.toList()) {
    const auto found = catalog.examModelsById.find(entry.toLongLong());
    if (found != catalog.examModelsById.end()) models.push_back(found->second);
  }
  return models;
}

void QuestionScreenController::prepare() {
  if (prepared_) return;
  prepared_ = true;
  readRequest();
  preparePages();
  emit prepared();
  emit currentPageChanged();
  emit answersChanged();
  emit clockTicked();  // the exam's time shows from the start, not only from the first tick
}

void QuestionScreenController::preparePages() {
  const V2Language* language = services_.language();
  if (!language) {
    languageMissing_ = true;
    return;
  }
  std::vector<V2ExamQuestion> questions;
  try {
    questions = prepareSessionQuestions(requestedQuestions(), mode_, shuffle_, reorder_, index(),
                                        services_.random());
  } catch (const std::logic_error& error) {
    preparationError_ = QString::fromStdString(error.what());
    qCWarning(lcQuestionScreen) << "pages not prepared:" << error.what();
    return;
  }
  if (questions.empty()) qCWarning(lcQuestionScreen) << "a question screen without questions";
  pages_.reserve(questions.size());
  for (V2ExamQuestion& question : questions)
    pages_.push_back({question, AnswerState::notAnswered, emptySelection(*question.question, language)});
  const V2ExamComputer& computer = services_.examComputer();
  passPercentage_ = services_.stationMode() && computer.passedPercentage != 0 ? int(computer.passedPercentage)
                                                                               : kDefaultPassPercentage;
  const V2Student* learner = services_.student();
  endTime_ = DateTime::now().millisecondsSinceEpoch() +
             examDurationMilliseconds(qsizetype(examModels_.size()), learner && learner->examWithVoiceAssistant);
}

const SessionPage* QuestionScreenController::page(int index) const {
  return index >= 0 && index < int(pages_.size()) ? &pages_[size_t(index)] : nullptr;
}

QString QuestionScreenController::remainingTime() const {
  return remainingTimeText(endTime_ - DateTime::now().millisecondsSinceEpoch());
}

int QuestionScreenController::answeredCount() const { return morvik::answeredCount(pages_, index()); }

QList<int> QuestionScreenController::pageStates() const {
  QList<int> states;
  states.reserve(qsizetype(pages_.size()));
  for (const SessionPage& page : pages_) states.append(int(page.state));
  return states;
}

qint64 QuestionScreenController::currentQuestionId() const {
  const SessionPage* shown = page(currentPage_);
  return shown ? shown->question.question->id : 0;
}

bool QuestionScreenController::limitReached() const {
  const SessionPage* shown = page(currentPage_);
  return shown && services_.reachedLimitForQuestionInPeriod(shown->question.question->id);
}

void QuestionScreenController::start() {
  // No session is announced for a screen that shows no pages: a station's planned exam would be
  // consumed.
  if (started_ || !ready() || pages_.empty()) return;
  started_ = true;
  if (routeId_ > 0)
    services_.guardBackRequests(routeId_, [self = QPointer<QuestionScreenController>(this)] {
      if (self) self->requestExit();
    });
  createLearningSession(this);
  if (exam()) clock_.start();
}

void QuestionScreenController::setCreatingSession(bool creating) {
  if (creatingSession_ == creating) return;
  creatingSession_ = creating;
  emit creatingSessionChanged();
}

void QuestionScreenController::setLeaving(bool leaving) {
  if (leaving_ == leaving) return;
  leaving_ = leaving;
  emit leavingChanged();
}

QCoro::Task<> QuestionScreenController::createLearningSession(QPointer<QuestionScreenController> self) {
  QuestionScreenServices& services = self->services_;
  self->setCreatingSession(true);
  const QString type = self->sessionType_.isEmpty() ? QStringLiteral("learning") : self->sessionType_;
  const QList<qint64> examModelIds = self->sessionExamModelIds();
  std::vector<DrawnQuestion> drawn;
  drawn.reserve(self->pages_.size());
  const CatalogIndex& catalog = self->index();
  for (const SessionPage& page : self->pages_) {
    const auto version = catalog.questionCatalogVersionIds.find(page.question.question->id);
    drawn.push_back({*page.question.question,
                     version == catalog.questionCatalogVersionIds.end() ? std::nullopt : std::optional(version->second),
                     page.question.examModel ? std::optional(page.question.examModel->id) : std::nullopt});
  }
  const QString languageId = services.language() ? services.language()->id : QString();
  const bool station = services.stationMode();
  try {
    std::shared_ptr<const V2LearningSession> session;
    if (station) {
      const QString token = services.examCode();
      session = self->openSession_;
      if (!session) {
        session = std::make_shared<V2LearningSession>(co_await services.postExamComputerSession(
            examComputerSessionPut(examModelIds, languageId, self->retrySessionId_), token));
        if (!self) co_return;
      }
      V2ExamComputerLearningSessionPatchStart start = examComputerSessionStart(services.examComputer(),
                                                                               sessionQuestions(type, drawn));
      start.passedPercentage = self->passPercentage_;
      co_await services.startExamComputerSession(session->id, std::move(start), token);
    } else {
      session = std::make_shared<V2LearningSession>(
          co_await services.postStudentSession(studentSessionPut(type, examModelIds, languageId, drawn)));
    }
    if (!self) co_return;
    self->session_ = std::move(session);
    emit self->sessionChanged();
  } catch (const std::exception& failure) {
    if (!self) {
      services.reportFailure(failure);
      co_return;
    }
    self->setCreatingSession(false);
    qCInfo(lcQuestionScreen) << "session not announced:" << failure.what();
    if (station)
      emit self->stationSessionFailed(failureForQml(failure));
    else
      self->reportFailure(failure, "announcing the session");
    co_return;
  }
  self->setCreatingSession(false);
}

void QuestionScreenController::animateToPage(int target) {
  if (target < 0 || target >= int(pages_.size())) return;
  currentPage_ = target;
  ++pageViewGeneration_;
  emit currentPageChanged();
  emit clockTicked();
}

void QuestionScreenController::next(int from) {
  if (!ready() || resultShown_) return;
  const std::optional<int> target = nextPage(pages_, from, exam(), index());
  if (target)
    animateToPage(*target);
  else
    navigateToExamResult(true);
}

void QuestionScreenController::previous(int from) {
  if (exam() || from <= 0) return;
  animateToPage(from - 1);
}

void QuestionScreenController::swipeTo(int target) {
  if (exam() || target < 0 || target >= int(pages_.size()) || target == currentPage_) return;
  currentPage_ = target;
  emit currentPageChanged();
}

void QuestionScreenController::setSelection(int at, const QList<bool>& selection) {
  if (at >= 0 && at < int(pages_.size())) pages_[size_t(at)].selection = selection;
}

void QuestionScreenController::recordAnswer(int at, AnswerState state, const QList<bool>& selection) {
  morvik::recordAnswer(pages_, at, state, selection, exam(), index());
  emit answersChanged();
}

void QuestionScreenController::requestExit() { emit exitDialogRequested(services_.stationMode()); }

QList<qint64> QuestionScreenController::sessionExamModelIds() const {
  if (session_) return session_->examModelIDs;
  QList<qint64> ids;
  for (const V2ExamModel* model : examModels_) ids.append(model->id);
  return ids;
}

bool QuestionScreenController::isOfficialLayout(int desktopLayoutOption) const {
  return CrossCheckState::isOfficialLayout(static_cast<DesktopLayoutOptions>(desktopLayoutOption), mode_);
}

void QuestionScreenController::tick() {
  emit clockTicked();
  if (DateTime::now().millisecondsSinceEpoch() <= endTime_) return;
  clock_.stop();
  emit timedOut();
  backToHomePressed();
}

void QuestionScreenController::backToHomePressed() {
  if (services_.stationMode()) {
    if (leaving_) return;
    clock_.stop();
    leaveStation(this);
    return;
  }
  navigateToExamResult(false);
}

void QuestionScreenController::leaveUnstarted() {
  if (!started_) services_.backToFirstRoute();
}

QCoro::Task<> QuestionScreenController::leaveStation(QPointer<QuestionScreenController> self) {
  QuestionScreenServices& services = self->services_;
  self->setLeaving(true);
  const QString token = services.examCode();
  // Each step's failure is shown; the station returns to its first page whatever happened.
  try {
    co_await services.deleteCurrentExamComputerSession(token);
  } catch (const std::exception& failure) {
    services.reportFailure(failure);
  }
  try {
    co_await services.reloadOpenExamComputerSessions(token);
  } catch (const std::exception& failure) {
    services.reportFailure(failure);
  }
  if (self) self->setLeaving(false);
  services.backToFirstRoute();
}

void QuestionScreenController::navigateToExamResult(bool finishedSession) {
  if (resultShown_) return;
  resultShown_ = true;
  clock_.stop();
  ExamQuestionResultData data;
  data.passPercentage = passPercentage_;
  data.catalogue = index_;
  for (const SessionPage& page : pages_) {
    data.questions.push_back(page.question);
    data.answers.push_back(page.state);
    data.selections.push_back(page.selection);
  }
  PageRoute result = fadePageRoute(
      QStringLiteral("QuestionResultScreen"),
      {{QStringLiteral("resultData"), QVariant::fromValue(std::move(data))},
       {QStringLiteral("exam"), exam()},
       {QStringLiteral("finishedSession"), finishedSession},
       {QStringLiteral("examModels"), QVariant::fromValue(examModels_)},
       {QStringLiteral("currentTry"), currentTry_},
       {QStringLiteral("learningSession"), session_ ? QVariant(session_->id) : QVariant()}});
  services_.showResult(std::move(result), routeId_);
  patchLearningSession(services_, services_.stationMode(), session_);
}

QCoro::Task<> QuestionScreenController::patchLearningSession(QuestionScreenServices& services, bool station,
                                                             std::shared_ptr<const V2LearningSession> session) {
  if (!session) co_return;
  try {
    if (station)
      co_await services.finishExamComputerSession(session->id, examComputerSessionEnd(), services.examCode());
    else
      co_await services.finishStudentSession(session->id, studentSessionEnd());
  } catch (const std::exception& failure) {
    services.reportFailure(failure);
  }
}

}  // namespace morvik

#include "moc_question_screen_controller.cpp"
