/*
 * Runs one question page from its first showing to the sending of its answer record. build() reads
 * the question, its texts and any earlier result from the screen; clicks and keys then change
 * selection_, which is passed on to the screen and the answer boxes. revealClicked() judges the
 * selection, records the result with the screen and fills pending_. Moving on, destruction and
 * quitting lead to saveAnswer(), which hands that record to a request that runs on without the
 * page; an exam page does so at the check. The count of running requests is shared by all pages,
 * so a quit can wait for them.
 */
#include "question_view_controller.h"

#include "question_answers.h"
#include "question_number.h"

#include "intl_localizations.h"

#include "models/learning/answer_bodies.h"
#include "models/v2_exam_computer_learning_session_student.h"
#include "models/v2_image.h"
#include "models/v2_question_catalog_version.h"
#include "models/v2_question_content_answer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace morvik {
namespace {

QString urlOf(const std::unique_ptr<V2Image>& image) { return image ? image->url : QString(); }

// Records on their way, and the loop of a quit that waits for them.
int sendsRunning = 0;
// Set only while sendBeforeQuit() waits. It points to a loop on that call's stack, so it has to be
// cleared before the call returns.
QEventLoop* quitWait = nullptr;
constexpr std::chrono::milliseconds kQuitWait{3000};

// Counts one request for as long as the object lives. As a local of the send() coroutine it goes
// on success and failure alike, and the one that brings the count to zero ends a waiting quit.
// Copying is off because a copy would be counted down without having been counted up.
struct RunningSend {
  RunningSend() { ++sendsRunning; }
  ~RunningSend() {
    if (--sendsRunning == 0 && quitWait) quitWait->quit();
  }
  RunningSend(const RunningSend&) = delete;
  RunningSend& operator=(const RunningSend&) = delete;
};

}  // namespace

QuestionViewController::QuestionViewController(QObject* parent) : ActionController(parent) {
  // The window's teardown comes after the event loop has stopped: too late for a request.
  if (QCoreApplication* app = QCoreApplication::instance())
    connect(app, &QCoreApplication::aboutToQuit, this, &QuestionViewController::sendBeforeQuit);
}

// A page that goes (swiped away, the screen closed) sends what is still pending as its last act.
QuestionViewController::~QuestionViewController() { saveAnswer(); }

// Looked up afresh on each call, since screen_ turns null when the screen is destroyed. The result
// is null then, and also when the screen has no page at index_.
const V2Question* QuestionViewController::question() const {
  const SessionPage* page = screen_ ? screen_->page(index_) : nullptr;
  return page ? page->question.question : nullptr;
}

// Takes effect once, but a call that finds no question changes nothing and may be repeated.
// Without a language only built() is emitted and selection_ stays empty, so clicks are ignored and
// the button offers to skip.
void QuestionViewController::build() {
  if (built_ || !question()) return;
  built_ = true;
  shownAt_ = DateTime::now().millisecondsSinceEpoch();
  QuestionScreenServices& services = screen_->services();
  services_ = &services;
  const V2Question& shown = *question();
  const V2Language* language = services.language();
  if (!language) {
    languageMissing_ = true;
    emit built();
    return;
  }
  content_ = Answers::dataByLanguage(shown, *language);
  const V2Student* learner = services.student();
  if (learner && learner->secondaryLanguageID) secondary_ = Answers::dataByLanguageID(shown, *learner->secondaryLanguageID);
  const SessionPage& page = *screen_->page(index_);
  const CatalogIndex& index = screen_->index();
  const auto examModel = index.firstExamModelOfTopic.find(shown.topicID);
  questionLabel_ = getQuestionNumber(shown, index, language,
                                     examModel == index.firstExamModelOfTopic.end() ? nullptr : examModel->second);
  // The preview starts out selected and checked. As revealed_ is set, the button only moves on, so
  // pending_ is never filled and no record is sent.
  if (correctPreview()) {
    selection_ = QList<bool>(4, true);
    revealed_ = true;
  } else {
    // A page built again takes up its stored selection and result. pending_ stays empty, so coming
    // back to an answered question does not send a second record.
    selection_ = page.selection;
    revealed_ = page.state != AnswerState::notAnswered;
    if (revealed_) tone_ = isCorrect() ? successTone : failureTone;
  }
  std::vector<AnswerBoxes::Box> boxes;
  if (content_) {
    for (size_t p = 0; p < content_->answers.size(); ++p) {
      const V2QuestionContentAnswer& answer = content_->answers[p];
      // Each box keeps its position in the content: if answers 0 and 2 are correct, the preview's
      // boxes carry 0 and 2, not 0 and 1, and still line up with selection_.
      if (correctPreview() && !answer.correct) continue;
      QString secondaryText;
      if (secondary_ && p < secondary_->answers.size()) secondaryText = secondary_->answers[p].text;
      boxes.push_back({answer.text, secondaryText, answer.correct, int(p)});
    }
  }
  answers_.reset(std::move(boxes), selection_);
  emit built();
  emit stateChanged();
}

QString QuestionViewController::questionText() const { return content_ ? content_->question : QString(); }
QString QuestionViewController::secondaryQuestionText() const {
  return secondary_ ? secondary_->question : QString();
}
QString QuestionViewController::hint() const { return content_ && content_->hint ? *content_->hint : QString(); }

// The hint button and the explanation rest on the same hint text under different conditions: an
// exam hides the button, the correct preview hides the explanation.
bool QuestionViewController::showHintButton() const {
  return !hint().isEmpty() && !exam() && screen_->services().hintsEnabled();
}

bool QuestionViewController::showExplanation() const {
  return !hint().isEmpty() && !correctPreview() && screen_->services().explanationsEnabled();
}

QString QuestionViewController::imageUrl() const { return question() ? urlOf(question()->image) : QString(); }
QString QuestionViewController::imageAlternatingUrl() const {
  return question() ? urlOf(question()->imageAlternating) : QString();
}

// Without an image the ratio is 945 / 430, about 2.2. A stored size of zero or less is replaced as
// well, so the division never meets a zero height.
qreal QuestionViewController::imageRatio() const {
  const V2Question* shown = question();
  const V2Image* image = shown ? shown->image.get() : nullptr;
  const qreal width = image && image->width > 0 ? qreal(image->width) : 945;
  const qreal height = image && image->height > 0 ? qreal(image->height) : 430;
  return width / height;
}

int QuestionViewController::imageWidth() const {
  return question() && question()->image ? int(question()->image->width) : 0;
}

int QuestionViewController::imageHeight() const {
  return question() && question()->image ? int(question()->image->height) : 0;
}

QString QuestionViewController::nextImageUrl() const {
  const SessionPage* next = screen_ ? screen_->page(index_ + 1) : nullptr;
  return next ? urlOf(next->question.question->image) : QString();
}

// The student named in the session comes before the one from the services. With neither, the
// result is a single space, just as two empty names would give.
QString QuestionViewController::officialLearnerName() const {
  const V2LearningSession* session = screen_ ? screen_->session() : nullptr;
  if (session && session->student) return session->student->firstname + u' ' + session->student->surname;
  const V2Student* learner = services_ ? services_->student() : nullptr;
  return learner ? learner->firstname + u' ' + learner->surname : QStringLiteral(" ");
}

// The order of the session's ids decides the order of the entries, and models without an
// abbreviation are left out. The entries point into the services' catalogues, so use them at once
// and do not keep them.
std::vector<QuestionViewController::FooterModel> QuestionViewController::footerModels() const {
  std::vector<FooterModel> models;
  if (!screen_ || !services_) return models;
  // The same for the whole exam: before the session is announced, the models it is announced with.
  for (qint64 id : screen_->sessionExamModelIds())
    for (const V2QuestionCatalog& catalog : services_->catalogs())
      for (const V2ExamModel& model : catalog.examModels)
        if (model.id == id && model.abbreviations.size() > 0) models.push_back({&catalog, model.abbreviations.valueAt(0)});
  return models;
}

QString QuestionViewController::officialExamModules() const {
  QStringList names;
  for (const FooterModel& model : footerModels()) names.append(model.abbreviation);
  return names.join(QStringLiteral(", "));
}

// With footer models, the first one's catalogue gives its selected version; without them, the
// first version of the first catalogue is taken. If no version is found, the title stands alone.
QString QuestionViewController::officialCatalogue() const {
  const QString title = IntlLocalizations::i18n(QStringLiteral("Fragenkatalog"));
  if (!services_ || services_->catalogs().empty()) return title;
  const std::vector<FooterModel> models = footerModels();
  const V2QuestionCatalogVersion* version = nullptr;
  if (!models.empty()) {
    for (const V2QuestionCatalogVersion& candidate : models.front().catalog->versions)
      if (candidate.selected) {
        version = &candidate;
        break;
      }
  } else if (!services_->catalogs().front().versions.empty()) {
    version = &services_->catalogs().front().versions.front();
  }
  if (!version) return title;
  // Converted to local time first, so the day printed is the learner's calendar day. Day and month
  // are padded to two digits: day 1 of month 4 becomes 01.04.
  const DateTime day = version->validFrom.toLocal();
  return title + QStringLiteral(" %1.%2.%3")
                     .arg(day.day(), 2, 10, QLatin1Char('0'))
                     .arg(day.month(), 2, 10, QLatin1Char('0'))
                     .arg(day.year());
}

QStringList QuestionViewController::ttsTexts() const {
  QStringList texts;
  if (!content_) return texts;
  texts.append(content_->question);
  for (const V2QuestionContentAnswer& answer : content_->answers) texts.append(answer.text);
  return texts;
}

// Every position has to match, so a missed correct answer fails just like a wrong one chosen.
// Positions past the end of the selection count as not selected: for the flags true, false, true a
// selection of true, false fails at the third.
bool QuestionViewController::isCorrect() const {
  if (!content_) return false;
  for (qsizetype p = 0; p < qsizetype(content_->answers.size()); ++p) {
    const bool selected = p < selection_.size() && selection_[p];
    if (selected != content_->answers[size_t(p)].correct) return false;
  }
  return true;
}

// An empty selection is tested first and gives the skip label in every mode. An exam goes from
// skip straight to next, because there one press both checks and moves on.
int QuestionViewController::buttonLabel() const {
  if (!anySelected()) return skipLabel;
  return revealed_ || exam() ? nextLabel : checkLabel;
}

void QuestionViewController::clickedAnswer(int position) {
  if (inert_ || position < 0 || position >= selection_.size()) return;
  // Without content in the learner's languages there is nothing to choose: the page can only be skipped.
  if (!content_ || position >= qsizetype(content_->answers.size())) return;
  selection_[position] = !selection_[position];
  screen_->setSelection(index_, selection_);
  answers_.setSelection(selection_);
  emit stateChanged();
}

// Nothing selected or already checked: the press just moves on. Otherwise an exam page sends its
// record and moves on, while a learning page shows the result and stays. Presses are dropped while
// the screen is creating its session.
void QuestionViewController::revealClicked() {
  if (inert_ || !screen_ || screen_->creatingSession()) return;
  if (!anySelected() || revealed_) {
    goToNextQuestion();
    return;
  }
  const bool correct = isCorrect();
  const V2Question& shown = *question();
  screen_->recordAnswer(index_, correct ? AnswerState::correct : AnswerState::wrong, selection_);
  const CatalogIndex& index = screen_->index();
  const auto version = index.questionCatalogVersionIds.find(shown.id);
  const V2ExamModel* examModel = screen_->page(index_)->question.examModel;
  // The shared pointer keeps the session alive for saveAnswer(), even if the screen has gone by
  // then.
  knownSession_ = screen_->sharedSession();
  const V2LearningSession* session = knownSession_.get();
  // The record is only prepared here. A page shown at 10,000 ms and checked at 14,500 ms gives
  // 4,500 for millisecondsShown; an unknown catalogue version, exam model or session leaves its
  // field empty.
  pending_ = answerPostFromReveal(
      shown, {.correct = correct,
              .selection = selection_,
              .catalogVersionID = version == index.questionCatalogVersionIds.end() ? std::nullopt
                                                                                    : std::optional(version->second),
              .millisecondsShown = DateTime::now().millisecondsSinceEpoch() - shownAt_,
              .examModelID = examModel ? std::optional(examModel->id) : std::nullopt,
              .learningSessionID = session ? std::optional(session->id) : std::nullopt});
  const bool examPage = exam();
  QPointer<QuestionScreenController> screen = screen_;
  const int shownIndex = index_;
  if (examPage) {
    // Runs before revealedAt_ is set, so an exam record carries no time since the reveal.
    saveAnswer();
    // Moving on may take this page down; nothing below touches it then.
    QPointer<QuestionViewController> self = this;
    screen->next(shownIndex);
    if (!self) return;
  }
  tone_ = examPage ? primaryTone : (correct ? successTone : failureTone);
  revealed_ = true;
  // Starts the time that saveAnswer() measures: a check at 14,500 ms and leaving at 20,000 ms give
  // 5,500.
  revealedAt_ = DateTime::now().millisecondsSinceEpoch();
  emit stateChanged();
}

// Saves first, because moving on may destroy this page. Whether a next page exists is not tested
// here; the Right key does that for itself.
void QuestionViewController::goToNextQuestion() {
  if (inert_ || !screen_) return;
  saveAnswer();
  screen_->next(index_);
}

void QuestionViewController::goToPreviousQuestion() {
  if (!hasPrevious()) return;
  saveAnswer();
  screen_->previous(index_);
}

bool QuestionViewController::handleKey(int key, int modifiers) {
  if (inert_) return false;
  // The keypad modifier is not in this mask, so digits typed on the number pad work too.
  constexpr int kHeld = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
  if (modifiers & kHeld) return false;
  // After the check an answer key is still taken, but it no longer changes the selection.
  auto answerKey = [this](int position) {
    if (!revealed_) clickedAnswer(position);
    return true;
  };
  switch (key) {
    case Qt::Key_1:
    case Qt::Key_A:
      return answerKey(0);
    case Qt::Key_2:
    case Qt::Key_B:
      return answerKey(1);
    case Qt::Key_3:
    case Qt::Key_C:
      return answerKey(2);
    case Qt::Key_4:
    case Qt::Key_D:
      return answerKey(3);
    case Qt::Key_Left:
      goToPreviousQuestion();
      return true;
    case Qt::Key_Right:
      // In an exam the key has to go through the check, or a chosen answer would be left without a
      // record. On the last page it is taken without effect.
      if (!hasNext()) return true;
      if (exam())
        revealClicked();
      else
        goToNextQuestion();
      return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      revealClicked();
      return true;
    default:
      return false;
  }
}

void QuestionViewController::saveAnswer() {
  if (!pending_) return;
  V2QuestionAnswerPost answer = std::move(*pending_);
  // Moving the value out leaves the optional filled, so it is emptied explicitly. Later calls from
  // the destructor or the quit then find nothing to send.
  pending_.reset();
  if (!services_) return;
  const std::optional<qint64> sinceReveal =
      revealedAt_ ? std::optional<qint64>(DateTime::now().millisecondsSinceEpoch() - *revealedAt_) : std::nullopt;
  // The session may have arrived after the check.
  if (screen_) knownSession_ = screen_->sharedSession();
  const V2LearningSession* session = knownSession_.get();
  QuestionScreenServices& services = *services_;
  send(services, services.stationMode(),
       answersPostForSending(std::move(answer), sinceReveal,
                             session ? std::optional<QString>(session->id) : std::nullopt));
}

void QuestionViewController::sendBeforeQuit() {
  saveAnswer();
  // With nothing on its way, only the timer would end the loop. A call made while another one
  // waits returns at once; its record is in the count, so the waiting loop covers it too.
  if (sendsRunning == 0 || quitWait) return;
  QEventLoop loop;
  quitWait = &loop;
  // Limits the wait to three seconds. The loop is the timer's receiver, so a timer still running
  // when the loop is destroyed does not fire.
  QTimer::singleShot(kQuitWait, &loop, &QEventLoop::quit);
  loop.exec();
  quitWait = nullptr;
}

// Static, with the body taken by value, so the request can outlive the page that started it. The
// services are held by reference and have to last until it ends. Nobody awaits the task, so
// failures are reported here.
QCoro::Task<> QuestionViewController::send(QuestionScreenServices& services, bool station,
                                           V2QuestionAnswersPost body) {
  const RunningSend running;
  try {
    if (station)
      co_await services.postExamComputerAnswer(std::move(body), services.examCode());
    else
      co_await services.postStudentAnswers(std::move(body));
  } catch (const std::exception& failure) {
    services.reportFailure(failure);
  }
}

}  // namespace morvik

#include "moc_question_view_controller.cpp"
