#pragma once
// The question overview: its source list (taken once), the search text, the sort and the
// switched-off filters that make the listing, the expanded cards, the grade cards of the listed
// questions and the practice over them. The listing is worked out again only when one of its
// three keys changes; the store's changes only refresh what the cards show.

#include "question_listing.h"
#include "question_overview_model.h"

#include "goal_lists.h"
#include "grade_card_rows.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <unordered_set>

namespace morvik {

class ApiProvider;

class SearchScreenController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)

  // Inputs, read when the screen is first built: the source is "questions" (ids), "all" (every
  // question of the catalogues) or "saved" (the marked questions); an exam result takes its
  // questions and answers from `resultData`.
  Q_PROPERTY(QString source MEMBER source_)
  Q_PROPERTY(QVariantList questionIds MEMBER questionIds_)
  Q_PROPERTY(QVariant resultData MEMBER resultData_)
  Q_PROPERTY(bool showGradeCards MEMBER showGradeCards_ NOTIFY inputsChanged)
  Q_PROPERTY(QString heroTagPrefix MEMBER heroTagPrefix_)
  // The first sort by name ("progressAsc" when empty or unknown).
  Q_PROPERTY(QString initialSort MEMBER initialSort_)
  Q_PROPERTY(QColor cardColor MEMBER cardColor_ WRITE setCardColor NOTIFY inputsChanged)
  Q_PROPERTY(bool light MEMBER light_ WRITE setLight NOTIFY inputsChanged)

  Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY listingChanged)
  Q_PROPERTY(int sort READ sort WRITE setSort NOTIFY listingChanged)
  Q_PROPERTY(QList<int> switchedOffFilters READ switchedOffFilters NOTIFY listingChanged)

  // "language is null" instead of the list; empty when there is a language.
  Q_PROPERTY(QString error READ error NOTIFY refreshed)
  Q_PROPERTY(int sourceCount READ sourceCount NOTIFY listingChanged)
  Q_PROPERTY(int listedCount READ listedCount NOTIFY listingChanged)
  Q_PROPERTY(QString searchHint READ searchHint NOTIFY listingChanged)
  Q_PROPERTY(bool expandAllEnabled READ expandAllEnabled NOTIFY expansionChanged)
  Q_PROPERTY(bool collapseAllEnabled READ collapseAllEnabled NOTIFY expansionChanged)
  // Whether the listed questions belong to more than one topic ("Themen zufällig mischen").
  Q_PROPERTY(bool severalTopics READ severalTopics NOTIFY listingChanged)
  Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT)
  Q_PROPERTY(QList<int> sortArrows READ sortArrows CONSTANT)
  Q_PROPERTY(QStringList filterLabels READ filterLabels CONSTANT)
  Q_PROPERTY(morvik::QuestionOverviewModel* questions READ questions CONSTANT)
  // title, color, percentage, questionCount, regular, first, last
  Q_PROPERTY(morvik::GoalRowsModel* gradeCards READ gradeCards CONSTANT)

 public:
  explicit SearchScreenController(QObject* parent = nullptr);
  explicit SearchScreenController(ApiProvider& store, QObject* parent = nullptr);

  void classBegin() override {}
  // Takes the source list and makes the first listing.
  void componentComplete() override;

  QString searchText() const { return searchText_; }
  void setSearchText(const QString& text);
  int sort() const { return int(sort_); }
  void setSort(int sort);
  QList<int> switchedOffFilters() const;
  Q_INVOKABLE void setFilterOn(int filter, bool on);
  void setCardColor(const QColor& color);
  void setLight(bool light);

  QString error() const { return error_; }
  int sourceCount() const { return listing_ ? int(listing_->source().size()) : 0; }
  int listedCount() const { return int(listed_.size()); }
  QString searchHint() const;
  bool expandAllEnabled() const { return expanded_.size() != listed_.size(); }
  bool collapseAllEnabled() const { return !expanded_.empty(); }
  bool severalTopics() const;
  QStringList sortLabels() const;
  QList<int> sortArrows() const;
  QStringList filterLabels() const;
  QuestionOverviewModel* questions() { return &model_; }
  GoalRowsModel* gradeCards() { return &gradeCards_; }
  const std::vector<V2Question*>& listed() const { return listed_; }

  Q_INVOKABLE void expandAll();
  Q_INVOKABLE void collapseAll();
  // A card the user opened or closed.
  Q_INVOKABLE void setExpanded(int row, bool expanded);
  // Learns the listed questions: mixed, grouped by topic (the topics mixed) or as shown.
  Q_INVOKABLE void learn(bool shuffle, bool groupByTopic);
  Q_INVOKABLE void openGradeCard(int row);
  Q_INVOKABLE void learnGradeCard(int row);

 signals:
  void inputsChanged();
  void listingChanged();
  void expansionChanged();
  void refreshed();

 private:
  void takeSource();
  void relist();
  void refresh();
  void refreshGradeCards();

  ApiProvider& store_;
  QString source_ = QStringLiteral("questions");
  QVariantList questionIds_;
  QVariant resultData_;
  bool showGradeCards_ = false;
  QString heroTagPrefix_;
  QString initialSort_;
  QColor cardColor_ = Qt::white;
  bool light_ = true;

  std::unique_ptr<QuestionListing> listing_;
  std::vector<V2Question*> resultQuestions_;
  std::shared_ptr<const CatalogIndex> resultCatalogue_;  // keeps the result's questions alive
  std::vector<GivenAnswer> resultAnswers_;
  QString searchText_;
  QuestionSort sort_ = QuestionSort::progressAsc;
  SwitchedOffFilters off_;
  std::vector<V2Question*> listed_;
  std::unordered_set<qint64> expanded_;
  QString error_;
  QuestionOverviewModel model_;
  GoalRowsModel gradeCards_;
  std::vector<GradeCardFigures> gradeFigures_;
  struct GradeKey {
    qsizetype answers = -1;
    std::vector<V2Question*> questions;
    bool operator==(const GradeKey&) const = default;
  } gradeKey_;
};

}  // namespace morvik
