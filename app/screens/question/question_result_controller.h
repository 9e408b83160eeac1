#pragma once
// The result page of a session: its figures (worked out once), the headline, the texts, the
// module cards, the questions with their answers, and the retries.

#include "exam_services.h"
#include "result_lists.h"

#include "utils/navigation/navigator.h"

#include <QCoroTask>
#include <QPointer>
#include <QColor>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class QuestionResultController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // Given by the page before it is complete.
  Q_PROPERTY(QVariant resultData MEMBER resultDataValue_)
  Q_PROPERTY(bool exam MEMBER exam_)
  Q_PROPERTY(bool finishedSession MEMBER finishedSession_)
  Q_PROPERTY(int currentTry MEMBER currentTry_)
  Q_PROPERTY(QVariant examModels MEMBER examModelsValue_)
  Q_PROPERTY(QVariant learningSession MEMBER learningSessionValue_)
  // The navigator that holds the page: a retry returns it to its first route.
  Q_PROPERTY(morvik::Navigator* navigator MEMBER navigator_)
  // The window's width: from 600 on a tablet or desktop window.
  Q_PROPERTY(qreal windowWidth MEMBER windowWidth_ NOTIFY wrongButtonChanged)
  Q_PROPERTY(QColor passedColor READ passedColor CONSTANT)
  Q_PROPERTY(QColor failedColor READ failedColor CONSTANT)

  Q_PROPERTY(bool languageMissing READ languageMissing NOTIFY resultChanged)
  Q_PROPERTY(QString title READ title NOTIFY resultChanged)
  Q_PROPERTY(QString headlineEmoji READ headlineEmoji NOTIFY resultChanged)
  Q_PROPERTY(QString headlineTitle READ headlineTitle NOTIFY resultChanged)
  Q_PROPERTY(bool headlinePassed READ headlinePassed NOTIFY resultChanged)
  Q_PROPERTY(QString summaryText READ summaryText NOTIFY resultChanged)
  Q_PROPERTY(int judgingPercentage READ judgingPercentage NOTIFY resultChanged)
  Q_PROPERTY(bool stationMode READ stationMode CONSTANT)
  Q_PROPERTY(morvik::ExamModelResultCards* moduleCards READ moduleCards CONSTANT)
  Q_PROPERTY(morvik::ResultQuestions* questions READ questions CONSTANT)
  Q_PROPERTY(bool retryAvailable READ retryAvailable CONSTANT)
  Q_PROPERTY(QString retryText READ retryText NOTIFY resultChanged)
  Q_PROPERTY(int wrongCount READ wrongCount NOTIFY resultChanged)
  Q_PROPERTY(QString wrongButtonText READ wrongButtonText NOTIFY resultChanged)
  Q_PROPERTY(bool wrongButtonAvailable READ wrongButtonAvailable NOTIFY resultChanged)
  Q_PROPERTY(bool wrongButtonRaised READ wrongButtonRaised NOTIFY wrongButtonChanged)

 public:
  explicit QuestionResultController(QObject* parent = nullptr);
  QuestionResultController(ExamServices& services, QObject* parent = nullptr);

  void classBegin() override {}
  void componentComplete() override { build(); }
  void build();

  bool languageMissing() const { return languageMissing_; }
  QString title() const;
  QString headlineEmoji() const { return headlineEmoji_; }
  QString headlineTitle() const { return headlineTitle_; }
  bool headlinePassed() const { return headlinePassed_; }
  QString summaryText() const { return summaryText_; }
  int judgingPercentage() const;
  bool stationMode() const { return services_.stationMode(); }
  ExamModelResultCards* moduleCards() { return &moduleCards_; }
  ResultQuestions* questions() { return &questions_; }
  bool retryAvailable() const { return services_.examComputer().retryExamsCount != 0; }
  QString retryText() const;
  int wrongCount() const { return int(wrongQuestions_.size()); }
  QString wrongButtonText() const;
  bool wrongButtonAvailable() const { return !wrongQuestions_.empty() && !stationMode(); }
  bool wrongButtonRaised() const;
  const ExamResult& result() const { return result_; }
  // The system green and red of the verdicts.
  static QColor passedColor() { return QColor::fromRgba(0xFF34C759); }
  static QColor failedColor() { return QColor::fromRgba(0xFFFF3B30); }

  // The page has been shown: confetti and the feedback invitation, once.
  Q_INVOKABLE void shown();
  Q_INVOKABLE void setScrollOffset(qreal offset);
  // "Erneut versuchen": a freshly drawn exam while tries are left, else the limit.
  Q_INVOKABLE void retry();
  Q_INVOKABLE void retryWrongQuestions();

 signals:
  // The figures are worked out once the page has given its properties.
  void resultChanged();
  void wrongButtonChanged();
  void confettiRequested();
  void limitReached();
  void nothingDrawnShown();

 private:
  static QCoro::Task<> inviteFeedback(ExamServices& services);
  void retryExam();

  ExamServices& services_;
  QVariant resultDataValue_;
  QVariant examModelsValue_;
  QVariant learningSessionValue_;
  QPointer<Navigator> navigator_;
  bool exam_ = false;
  bool finishedSession_ = false;
  int currentTry_ = 0;
  qreal windowWidth_ = 0;
  bool scrolled_ = false;
  bool shown_ = false;

  ExamQuestionResultData data_;
  ExamModelList examModels_;
  ExamResult result_;
  bool languageMissing_ = false;
  QString headlineEmoji_;
  QString headlineTitle_;
  bool headlinePassed_ = false;
  QString summaryText_;
  ExamQuestionList wrongQuestions_;
  ExamModelResultCards moduleCards_;
  ResultQuestions questions_;
};

}  // namespace morvik
