#include "question_result_controller.h"

#include "question_number.h"

#include "models/core/designation_lookup.h"
#include "models/v2_question_content.h"

#include "intl_localizations.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcResultScreen, "morvik.exam.result", QtInfoMsg)

namespace morvik {
namespace {

// The wrong-questions button stays out of sight on a phone-sized window until the list has
// been scrolled this far, unless the session was short.
constexpr qreal kScrolledOffset = 300;
constexpr size_t kShortSession = 10;
// Tablet and desktop windows are at least this wide.
constexpr qreal kTabletWidth = 600;

struct Headline {
  int threshold;
  const char* emoji;
  const char* title;
};

constexpr Headline kLearningHeadlines[] = {
    {100, "🤩", "Super!"}, {80, "🚀", "Toll!"}, {50, "👍", "Gut gemacht"}, {20, "😐", "Okay"}, {0, "😔", "Das wird schon"}};

QString stateName(AnswerState state) {
  switch (state) {
    case AnswerState::correct:
      return QStringLiteral("correct");
    case AnswerState::wrong:
      return QStringLiteral("wrong");
    case AnswerState::notAnswered:
      break;
  }
  return QStringLiteral("notAnswered");
}

QString questionText(const V2Question& question, const V2Language* language) {
  const QString id = DesignationLookup::key(language);
  for (const V2QuestionContent& content : question.questionContents)
    if (content.languageID == id) return content.question;
  return question.questionContents.empty() ? QString() : question.questionContents.front().question;
}

}  // namespace

QuestionResultController::QuestionResultController(QObject* parent)
    : QuestionResultController(appExamServices(), parent) {}

QuestionResultController::QuestionResultController(ExamServices& services, QObject* parent)
    : QObject(parent), services_(services) {}

int QuestionResultController::judgingPercentage() const {
  // An exam's headline judges all its questions, as its module cards do; learning judges what
  // was answered.
  return exam_ ? result_.percentage : result_.answeredPercentage;
}

void QuestionResultController::build() {
  data_ = resultDataValue_.value<ExamQuestionResultData>();
  examModels_ = examModelsValue_.value<ExamModelList>();
  const V2Language* language = services_.language();
  languageMissing_ = language == nullptr;
  const CatalogIndex& index = services_.index();
  result_ = data_.calculate(index);

  const int judged = judgingPercentage();
  if (exam_) {
    headlinePassed_ = judged >= data_.passPercentage;
    headlineTitle_ = IntlLocalizations::i18n(headlinePassed_ ? QStringLiteral("Bestanden") : QStringLiteral("Nicht bestanden"));
    summaryText_ = getExamResultText(result_, language);
  } else {
    for (const Headline& headline : kLearningHeadlines) {
      if (headline.threshold > judged) continue;
      headlineEmoji_ = QString::fromUtf8(headline.emoji);
      headlineTitle_ = IntlLocalizations::i18n(QString::fromUtf8(headline.title));
      break;
    }
    const int given = result_.correctAnswers + result_.wrongAnswers;
    summaryText_ = IntlLocalizations::i18nPlural(
        QStringLiteral("Du hast {percent}% der möglichen Punkte erreicht.\n{correctAnswers} von {totalAnswers} Antworten "
                       "die du gegeben hast sind richtig."),
        result_.correctAnswers,
        {{QStringLiteral("percent"), judged},
         {QStringLiteral("correctAnswers"), result_.correctAnswers},
         {QStringLiteral("totalAnswers"), given}});
  }

  std::vector<ExamModelResultCards::Card> cards;
  for (const ExamModelResult& module : result_.examModelResults)
    cards.push_back({DesignationLookup::localize(module.examModel->abbreviations, language).value_or(QString()),
                     module.points, module.totalPoints, modulePercentage(module.points, module.totalPoints),
                     modulePassed(module.points, module.totalPoints, data_.passPercentage)});
  moduleCards_.reset(std::move(cards));

  std::vector<ResultQuestions::Row> rows;
  wrongQuestions_.clear();
  const size_t count = std::min(data_.questions.size(), data_.answers.size());
  for (size_t i = 0; i < count; ++i) {
    const V2ExamQuestion& question = data_.questions[i];
    rows.push_back({getQuestionNumber(*question.question, index, language, question.examModel),
                    questionText(*question.question, language), stateName(data_.answers[i])});
    if (data_.answers[i] == AnswerState::wrong) wrongQuestions_.push_back(question);
  }
  questions_.reset(std::move(rows));
  emit resultChanged();
  emit wrongButtonChanged();
}

QString QuestionResultController::title() const {
  return IntlLocalizations::i18n(result_.examModelResults.size() <= 1 ? QStringLiteral("Resultat")
                                                                      : QStringLiteral("Resultate"));
}

QString QuestionResultController::retryText() const {
  return IntlLocalizations::i18n(QStringLiteral("Erneut versuchen ({currentTry}/{totalTries})"),
                                 {{QStringLiteral("currentTry"), currentTry_},
                                  {QStringLiteral("totalTries"), services_.examComputer().retryExamsCount}});
}

QString QuestionResultController::wrongButtonText() const {
  return IntlLocalizations::i18nPlural(QStringLiteral("{amount} Falsche Fragen nochmal üben"), wrongCount(),
                                       {{QStringLiteral("amount"), wrongCount()}});
}

bool QuestionResultController::wrongButtonRaised() const {
  return wrongButtonAvailable() && (scrolled_ || data_.questions.size() < kShortSession ||
                                    windowWidth_ >= kTabletWidth);
}

void QuestionResultController::setScrollOffset(qreal offset) {
  const bool scrolled = offset > kScrolledOffset;
  if (scrolled == scrolled_) return;
  scrolled_ = scrolled;
  emit wrongButtonChanged();
}

void QuestionResultController::shown() {
  if (shown_) return;
  shown_ = true;
  if (finishedSession_ && judgingPercentage() >= data_.passPercentage) emit confettiRequested();
  if (result_.answeredPercentage >= 90 && finishedSession_ && data_.questions.size() > 20 &&
      services_.questionAnswersAmount() > 500)
    inviteFeedback(services_);
}

// The services outlive the page, so the invitation may finish after the page has gone. A
// failure is only logged: the learner did not ask for it.
QCoro::Task<> QuestionResultController::inviteFeedback(ExamServices& services) {
  try {
    if (services.isFeedbackDialogEnabled()) {
      const bool due = co_await services.shouldShowFeedbackDialog();
      if (due) services.openFeedback();
    } else if (services.isReviewDialogEnabled()) {
      co_await services.showReviewDialog();
    }
  } catch (const std::exception& failure) {
    qCInfo(lcResultScreen) << "the feedback invitation failed:" << failure.what();
  }
}

void QuestionResultController::retry() {
  if (currentTry_ < services_.examComputer().retryExamsCount)
    retryExam();
  else
    emit limitReached();
}

void QuestionResultController::retryExam() {
  ExamQuestionList questions;
  for (V2ExamModel* examModel : examModels_) {
    ExamQuestionList exam = services_.draw(*examModel);
    // A retry holds every model of the exam or does not start.
    if (exam.empty()) {
      emit nothingDrawnShown();
      return;
    }
    questions.insert(questions.end(), exam.begin(), exam.end());
  }
  if (questions.empty()) {
    emit nothingDrawnShown();
    return;
  }
  services_.reopenQuestionScreen({.mode = QuestionScreenMode::officialExam,
                                  .questions = std::move(questions),
                                  .examModels = examModels_,
                                  .reorder = false,
                                  .learningSessionType = QStringLiteral("simulated_exam"),
                                  .currentTry = currentTry_ + 1,
                                  .retryLearningSessionId = learningSessionValue_.isValid() && !learningSessionValue_.isNull()
                                                                ? std::optional<QString>(learningSessionValue_.toString())
                                                                : std::nullopt},
                                 navigator_);
}

void QuestionResultController::retryWrongQuestions() {
  services_.reopenQuestionScreen({.mode = QuestionScreenMode::nuvra, .questions = wrongQuestions_, .reorder = false},
                                 navigator_);
}

}  // namespace morvik

#include "moc_question_result_controller.cpp"
