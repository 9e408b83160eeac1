#pragma once
// One page of the question screen: the selection, the check and its result, the button, the
// keys, and the answer record, sent once: in learning when the page is left, in an exam at the
// check, never in the correct preview.

#include "answer_boxes.h"
#include "question_screen_controller.h"

#include "widgets/nuvra/action_controller.h"

#include "models/v2_question_answer_post.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvik {

class QuestionViewController : public ActionController, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  Q_PROPERTY(morvik::QuestionScreenController* screen READ screen WRITE setScreen)
  Q_PROPERTY(int index MEMBER index_)
  // The exam's invisible copy of the page two ahead: it shows, and does nothing else.
  Q_PROPERTY(bool inert MEMBER inert_)

  Q_PROPERTY(bool languageMissing READ languageMissing NOTIFY built)
  Q_PROPERTY(bool contentMissing READ contentMissing NOTIFY built)
  Q_PROPERTY(QString questionText READ questionText NOTIFY built)
  Q_PROPERTY(QString secondaryQuestionText READ secondaryQuestionText NOTIFY built)
  Q_PROPERTY(QString questionLabel READ questionLabel NOTIFY built)
  Q_PROPERTY(QString hint READ hint NOTIFY built)
  Q_PROPERTY(bool showHintButton READ showHintButton NOTIFY built)
  Q_PROPERTY(bool showExplanation READ showExplanation NOTIFY built)
  Q_PROPERTY(morvik::AnswerBoxes* answers READ answers CONSTANT)
  Q_PROPERTY(int count READ count NOTIFY built)
  Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY built)
  Q_PROPERTY(bool hasNext READ hasNext NOTIFY built)
  Q_PROPERTY(bool exam READ exam NOTIFY built)
  Q_PROPERTY(bool correctPreview READ correctPreview NOTIFY built)
  Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY built)
  Q_PROPERTY(QString imageAlternatingUrl READ imageAlternatingUrl NOTIFY built)
  Q_PROPERTY(qreal imageRatio READ imageRatio NOTIFY built)
  Q_PROPERTY(QString nextImageUrl READ nextImageUrl NOTIFY built)
  // What reading aloud reads: the question, then the answers as shown.
  Q_PROPERTY(QStringList ttsTexts READ ttsTexts NOTIFY built)

  // The official layout's footer.
  Q_PROPERTY(QString officialLearnerName READ officialLearnerName NOTIFY built)
  Q_PROPERTY(QString officialExamModules READ officialExamModules NOTIFY built)
  Q_PROPERTY(QString officialCatalogue READ officialCatalogue NOTIFY built)

  Q_PROPERTY(bool revealed READ revealed NOTIFY stateChanged)
  Q_PROPERTY(bool isCorrect READ isCorrect NOTIFY stateChanged)
  Q_PROPERTY(bool anySelected READ anySelected NOTIFY stateChanged)
  // 0 the theme's primary colour, 1 success, 2 failure.
  Q_PROPERTY(int buttonTone READ buttonTone NOTIFY stateChanged)
  // 0 "Überspringen", 1 "Nächste Frage", 2 "Überprüfen".
  Q_PROPERTY(int buttonLabel READ buttonLabel NOTIFY stateChanged)

 public:
  enum Tone { primaryTone, successTone, failureTone };
  enum Label { skipLabel, nextLabel, checkLabel };

  explicit QuestionViewController(QObject* parent = nullptr);
  ~QuestionViewController() override;

  void classBegin() override {}
  void componentComplete() override { build(); }
  void build();

  QuestionScreenController* screen() const { return screen_; }
  void setScreen(QuestionScreenController* screen) { screen_ = screen; }
  bool languageMissing() const { return languageMissing_; }
  bool contentMissing() const { return !languageMissing_ && content_ == nullptr; }
  QString questionText() const;
  QString secondaryQuestionText() const;
  QString questionLabel() const { return questionLabel_; }
  QString hint() const;
  bool showHintButton() const;
  bool showExplanation() const;
  AnswerBoxes* answers() { return &answers_; }
  int count() const { return screen_ ? screen_->pageCount() : 0; }
  bool hasPrevious() const { return !inert_ && !exam() && index_ > 0; }
  bool hasNext() const { return index_ + 1 < count(); }
  bool exam() const { return screen_ && screen_->exam(); }
  bool correctPreview() const { return screen_ && screen_->modeValue() == QuestionScreenMode::nuvraCorrectPreview; }
  QString imageUrl() const;
  QString imageAlternatingUrl() const;
  qreal imageRatio() const;
  QString nextImageUrl() const;
  QStringList ttsTexts() const;

  QString officialLearnerName() const;
  QString officialExamModules() const;
  QString officialCatalogue() const;

  bool revealed() const { return revealed_; }
  bool isCorrect() const;
  bool anySelected() const { return selection_.contains(true); }
  int buttonTone() const { return int(tone_); }
  int buttonLabel() const;
  const QList<bool>& selection() const { return selection_; }
  bool hasPendingAnswer() const { return pending_.has_value(); }

  Q_INVOKABLE void clickedAnswer(int position);
  Q_INVOKABLE void revealClicked();
  Q_INVOKABLE void goToNextQuestion();
  Q_INVOKABLE void goToPreviousQuestion();
  // The page's key table; true when the key did something.
  Q_INVOKABLE bool handleKey(int key, int modifiers);
  // The page stops being the current one: a pending record goes now.
  Q_INVOKABLE void saveAnswer();
  // The program is quitting: a pending record goes now, and the quit waits a moment for the
  // records still on their way (offline, the queue keeps them).
  void sendBeforeQuit();

 signals:
  // The page has read its question (the page's properties given).
  void built();
  void stateChanged();

 private:
  const V2Question* question() const;
  // The first model per listed exam-model id that has an abbreviation, with its catalogue.
  struct FooterModel {
    const V2QuestionCatalog* catalog;
    QString abbreviation;
  };
  std::vector<FooterModel> footerModels() const;
  static QCoro::Task<> send(QuestionScreenServices& services, bool station, V2QuestionAnswersPost body);

  QPointer<QuestionScreenController> screen_;
  // Kept for a record sent after the screen has gone.
  QuestionScreenServices* services_ = nullptr;
  std::shared_ptr<const V2LearningSession> knownSession_;
  int index_ = 0;
  bool inert_ = false;
  bool built_ = false;
  bool languageMissing_ = false;
  const V2QuestionContent* content_ = nullptr;
  const V2QuestionContent* secondary_ = nullptr;
  QString questionLabel_;
  AnswerBoxes answers_;
  QList<bool> selection_;
  bool revealed_ = false;
  Tone tone_ = primaryTone;
  std::optional<V2QuestionAnswerPost> pending_;
  qint64 shownAt_ = 0;
  std::optional<qint64> revealedAt_;
};

}  // namespace morvik
