#pragma once
// The question screen: prepares the pages once, announces the session, keeps every page's
// answer and selection, moves between pages, runs the exam clock and ends with the result (or,
// on an exam computer, with the station's first page).

#include "question_screen_request.h"
#include "question_screen_services.h"
#include "question_session.h"

#include "widgets/nuvra/action_controller.h"

#include "models/v2_learning_session.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace morvik {

class QuestionScreenController : public ActionController, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // Given by the page before it is complete.
  Q_PROPERTY(QString mode MEMBER modeName_)
  Q_PROPERTY(QVariant questions MEMBER questionsValue_)
  Q_PROPERTY(QVariant examModels MEMBER examModelsValue_)
  Q_PROPERTY(bool shuffle MEMBER shuffle_)
  Q_PROPERTY(bool reorder MEMBER reorder_)
  Q_PROPERTY(QVariant learningSessionType MEMBER learningSessionTypeValue_)
  Q_PROPERTY(int currentTry MEMBER currentTry_)
  Q_PROPERTY(QVariant retryLearningSession MEMBER retryLearningSessionValue_)
  // The id of the planned exam-computer session this exam runs (none: a new session).
  Q_PROPERTY(QVariant openLearningSession MEMBER openLearningSessionValue_)
  // The root navigator's id of the screen's route: the result replaces it.
  Q_PROPERTY(int routeId MEMBER routeId_)

  Q_PROPERTY(bool languageMissing READ languageMissing NOTIFY prepared)
  Q_PROPERTY(QString preparationError READ preparationError NOTIFY prepared)
  Q_PROPERTY(bool empty READ empty NOTIFY prepared)
  Q_PROPERTY(bool exam READ exam NOTIFY prepared)
  Q_PROPERTY(bool stationMode READ stationMode NOTIFY prepared)
  Q_PROPERTY(int modeIndex READ modeIndex NOTIFY prepared)
  Q_PROPERTY(int pageCount READ pageCount NOTIFY prepared)
  Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
  Q_PROPERTY(int pageViewGeneration READ pageViewGeneration NOTIFY currentPageChanged)
  Q_PROPERTY(bool creatingSession READ creatingSession NOTIFY creatingSessionChanged)
  Q_PROPERTY(bool leaving READ leaving NOTIFY leavingChanged)
  Q_PROPERTY(bool hasSession READ hasSession NOTIFY sessionChanged)
  Q_PROPERTY(QString remainingTime READ remainingTime NOTIFY clockTicked)
  Q_PROPERTY(int answeredCount READ answeredCount NOTIFY answersChanged)
  // Each page's AnswerState as an int (correct 0, wrong 1, not answered 2), for the dots.
  Q_PROPERTY(QList<int> pageStates READ pageStates NOTIFY answersChanged)
  Q_PROPERTY(bool limitReached READ limitReached NOTIFY currentPageChanged)
  Q_PROPERTY(qint64 currentQuestionId READ currentQuestionId NOTIFY currentPageChanged)
  // The official layout's exit asks for the station's password first.
  Q_PROPERTY(bool exitNeedsPassword READ exitNeedsPassword NOTIFY prepared)

 public:
  // The modes by name, for the view (the values of QuestionScreenMode).
  enum Mode {
    Nuvra = int(QuestionScreenMode::nuvra),
    NuvraCorrectPreview = int(QuestionScreenMode::nuvraCorrectPreview),
    NuvraExam = int(QuestionScreenMode::nuvraExam),
    OfficialExam = int(QuestionScreenMode::officialExam),
  };
  Q_ENUM(Mode)

  explicit QuestionScreenController(QObject* parent = nullptr);
  QuestionScreenController(QuestionScreenServices& services, QObject* parent = nullptr);
  ~QuestionScreenController() override;

  void classBegin() override {}
  void componentComplete() override { prepare(); }
  // The first build: the pages, answers, selections, pass mark, start and end time.
  void prepare();
  // The station's open session, started instead of a new one (before start()).
  void setOpenLearningSession(std::shared_ptr<const V2LearningSession> session) { openSession_ = std::move(session); }
  void setRequest(const QuestionScreenRequest& request);

  bool languageMissing() const { return languageMissing_; }
  QString preparationError() const { return preparationError_; }
  bool empty() const { return ready() && pages_.empty(); }
  bool ready() const { return !languageMissing_ && preparationError_.isEmpty(); }
  bool exam() const { return isExamMode(mode_); }
  bool stationMode() const { return services_.stationMode(); }
  QuestionScreenMode modeValue() const { return mode_; }
  int modeIndex() const { return int(mode_); }
  // Whether this session shows the official exam's layout under the desktop layout option
  // (a DesktopLayoutOptions value).
  Q_INVOKABLE bool isOfficialLayout(int desktopLayoutOption) const;
  int pageCount() const { return int(pages_.size()); }
  int currentPage() const { return currentPage_; }
  int pageViewGeneration() const { return pageViewGeneration_; }
  bool creatingSession() const { return creatingSession_; }
  bool leaving() const { return leaving_; }
  bool hasSession() const { return session_ != nullptr; }
  const V2LearningSession* session() const { return session_.get(); }
  std::shared_ptr<const V2LearningSession> sharedSession() const { return session_; }
  // The session's exam models, known before it is announced: the ones it is announced with.
  QList<qint64> sessionExamModelIds() const;
  bool resultShown() const { return resultShown_; }
  int passPercentage() const { return passPercentage_; }
  QString remainingTime() const;
  qint64 endTimeMilliseconds() const { return endTime_; }
  int answeredCount() const;
  QList<int> pageStates() const;
  bool limitReached() const;
  qint64 currentQuestionId() const;
  bool exitNeedsPassword() const {
    return services_.stationMode() && services_.examComputer().passwordPromptOnExamCancel;
  }
  const std::vector<SessionPage>& pages() const { return pages_; }
  const SessionPage* page(int index) const;
  QuestionScreenServices& services() const { return services_; }
  const CatalogIndex& index() const { return *index_; }

  // After the first frame: announces the session and starts the clock in exam modes.
  Q_INVOKABLE void start();
  Q_INVOKABLE void next(int from);
  Q_INVOKABLE void previous(int from);
  // A swipe to a neighbouring page (learning modes only).
  Q_INVOKABLE void swipeTo(int page);
  Q_INVOKABLE void setSelection(int page, const QList<bool>& selection);
  // The page's checked result (AnswerState as an int).
  void recordAnswer(int page, AnswerState state, const QList<bool>& selection);
  // The close action, the back action and the official layout's exit: the exit dialog.
  Q_INVOKABLE void requestExit();
  Q_INVOKABLE void backToHomePressed();
  // A screen that never started (nothing to show) leaves without a word to the server: a
  // station's planned exam stays planned.
  Q_INVOKABLE void leaveUnstarted();
  // Focus mode on or off: the system bars follow (edge to edge again when the screen goes).
  Q_INVOKABLE void applyFocusMode(bool focus);
  // One clock tick (the timer's, or a test's).
  void tick();

 signals:
  // The pages are ready (the page's properties given).
  void prepared();
  void currentPageChanged();
  void creatingSessionChanged();
  void leavingChanged();
  void sessionChanged();
  void clockTicked();
  void answersChanged();
  // The page shows the exit dialog of its station type.
  void exitDialogRequested(bool station);
  void timedOut();
  // A failed announcement on an exam computer: once its dialog is confirmed the exam is left.
  void stationSessionFailed(const QVariantMap& failure);

 private:
  void readRequest();
  void preparePages();
  std::vector<V2ExamQuestion> requestedQuestions() const;
  ExamModelList requestedExamModels() const;
  void animateToPage(int target);
  void navigateToExamResult(bool finishedSession);
  static QCoro::Task<> createLearningSession(QPointer<QuestionScreenController> self);
  static QCoro::Task<> patchLearningSession(QuestionScreenServices& services, bool station,
                                            std::shared_ptr<const V2LearningSession> session);
  static QCoro::Task<> leaveStation(QPointer<QuestionScreenController> self);
  void setCreatingSession(bool creating);
  void setLeaving(bool leaving);

  QuestionScreenServices& services_;
  std::shared_ptr<const CatalogIndex> index_;
  QString modeName_;
  QVariant questionsValue_;
  QVariant examModelsValue_;
  QVariant learningSessionTypeValue_;
  QVariant retryLearningSessionValue_;
  QVariant openLearningSessionValue_;
  bool shuffle_ = true;
  bool reorder_ = true;
  int currentTry_ = 0;
  int routeId_ = 0;
  std::optional<QuestionScreenRequest> request_;

  QuestionScreenMode mode_ = QuestionScreenMode::nuvra;
  ExamModelList examModels_;
  QString sessionType_;
  std::optional<QString> retrySessionId_;
  std::shared_ptr<const V2LearningSession> openSession_;
  bool prepared_ = false;
  bool languageMissing_ = false;
  QString preparationError_;
  std::vector<SessionPage> pages_;
  int passPercentage_ = 80;
  int currentPage_ = 0;
  int pageViewGeneration_ = 0;
  std::shared_ptr<const V2LearningSession> session_;
  bool started_ = false;
  bool creatingSession_ = false;
  bool leaving_ = false;
  bool resultShown_ = false;
  qint64 endTime_ = 0;
  QTimer clock_;
};

}  // namespace morvik
