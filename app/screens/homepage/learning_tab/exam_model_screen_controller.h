#pragma once
// The module page of one exam model: the gauge, the grade cards of its questions and its topics
// card, sorted as chosen. Taps open the overview of a card's questions, long presses learn them. The topic page
// lists only the topics its search finds.
// Rebuilt on every store change; the grade cards only when the answers or questions change.

#include "utils/navigation/navigator.h"
#include "grade_cards_figures.h"
#include "goal_lists.h"
#include "topic_list_controller.h"

#include "provider/learning/catalog_index.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class ExamModelScreenController : public TopicListController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(int examModelId READ examModelId WRITE setExamModelId NOTIFY changed)
  // The nearest navigator of the view, which the pages it opens go on.
  Q_PROPERTY(morvik::Navigator* navigator MEMBER navigator_)
  // The theme the compartment colours are blended over.
  Q_PROPERTY(QColor cardColor MEMBER cardColor_ WRITE setCardColor NOTIFY changed)
  Q_PROPERTY(bool light MEMBER light_ WRITE setLight NOTIFY changed)
  Q_PROPERTY(int topicSort READ topicSort WRITE setTopicSort NOTIFY changed)

  // The error page's message instead of the content; empty when there is content.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(double totalPercentage READ totalPercentage NOTIFY changed)
  Q_PROPERTY(QList<qreal> ringValues READ ringValues NOTIFY changed)
  Q_PROPERTY(QList<QColor> ringColors READ ringColors NOTIFY changed)
  // title, color, percentage, questionCount, regular (false: "Nie beantwortet"), first, last
  Q_PROPERTY(morvik::GoalRowsModel* gradeCards READ gradeCards CONSTANT)
  // title, designation, percentage, color, questionCount, previewUrl
  Q_PROPERTY(morvik::GoalRowsModel* topics READ topics CONSTANT)
  // Changes with the sort and the number of stored answers: the grid is replaced then.
  Q_PROPERTY(QString topicsKey READ topicsKey NOTIFY changed)
  // The topic page's search: only topics whose title or designation holds it are listed.
  Q_PROPERTY(QString topicSearch READ topicSearch WRITE setTopicSearch NOTIFY changed)
  Q_PROPERTY(QString topicSearchHint READ topicSearchHint NOTIFY changed)

 public:
  enum TopicSort { percentAsc, percentDesc, questionAsc, questionDesc };
  Q_ENUM(TopicSort)

  explicit ExamModelScreenController(QObject* parent = nullptr);
  explicit ExamModelScreenController(ApiProvider& store, QObject* parent = nullptr);

  int examModelId() const { return int(examModelId_); }
  void setExamModelId(int id);
  void setCardColor(const QColor& color);
  void setLight(bool light);
  int topicSort() const { return topicSort_; }
  void setTopicSort(int sort);

  QString error() const { return error_; }
  QString title() const { return title_; }
  double totalPercentage() const { return totalPercentage_; }
  QList<qreal> ringValues() const { return ringValues_; }
  QList<QColor> ringColors() const { return ringColors_; }
  GoalRowsModel* gradeCards() { return &gradeCards_; }
  GoalRowsModel* topics() { return &topics_; }
  QString topicsKey() const;
  QString topicSearch() const { return topicSearch_; }
  void setTopicSearch(const QString& text);
  QString topicSearchHint() const;

  Q_INVOKABLE void openGradeCard(int row);
  Q_INVOKABLE void learnGradeCard(int row);
  // The ids of a listed topic's questions, for its overview; none for a row out of range.
  QVariantList topicQuestionIds(int row) const override;
  void learnTopic(int row) override;
  Q_INVOKABLE void learnRandomTopic();
  Q_INVOKABLE void learnAllTopics();

  // The sorted topics, which the practice button draws from, and those the search lists.
  const std::vector<const ViewTopic*>& sortedTopics() const { return sortedTopics_; }
  const std::vector<const ViewTopic*>& listedTopics() const { return listedTopics_; }
  const std::vector<GradeCardFigures>& gradeCardFigures() const { return gradeFigures_; }

 signals:
  void changed();

 private:
  QPointer<Navigator> navigator_;
  void refresh();
  void refreshGradeCards(const std::vector<V2Question*>& questions);
  void refreshTopics(const V2ExamModel& examModel);
  QString topicTitle(const ViewTopic& topic) const;

  ApiProvider& store_;
  qint64 examModelId_ = 0;
  QColor cardColor_ = Qt::white;
  bool light_ = true;
  int topicSort_ = percentDesc;
  QString topicSearch_;

  QString error_;
  QString title_;
  double totalPercentage_ = 0;
  QList<qreal> ringValues_;
  QList<QColor> ringColors_;
  GoalRowsModel gradeCards_;
  GoalRowsModel topics_;
  std::vector<GradeCardFigures> gradeFigures_;
  std::vector<const ViewTopic*> sortedTopics_;
  std::vector<const ViewTopic*> listedTopics_;
  // What the grade cards were worked out from; their figures point into the learning
  // algorithm, so a learner loaded again makes them anew.
  struct GradeKey {
    qsizetype answers = -1;
    const void* questions = nullptr;
    size_t size = 0;
    const void* algorithm = nullptr;
    bool operator==(const GradeKey&) const = default;
  } gradeKey_;
  qsizetype answers_ = 0;
};

}  // namespace morvik
